/*
 * Converts typed results, posts reagent consumption to the inventory and runs the exam search.
 * Result_Number screens both operands before Compute_Value calculates. ForCurrentRequest copies
 * the shared request context into a posting, so the request must be loaded first; nothing reaches
 * the database until Add_StockCard sends it over the laboratory connection. Search_LabCodes relies
 * on SearchKeyProperty to tell a real choice from none.
 */
#include "entry/StockCard.h"

#include <cmath>

#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Runtime.h"

#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

using namespace qm;

namespace {

// Plain decimal text of a number: "1.5", "0", never rounded.
QString numberText(double value)
{
    return rt::CStr(rt::Variant(value));
}

} // namespace

StockCardPosting StockCardPosting::ForCurrentRequest(const QString& reagentRef,
                                                     const QString& itemCode, double quantity,
                                                     double amount)
{
    const RequestContext& c = modMain::ctx();
    // Fields not set below keep their defaults from the struct, such as Number9 = 0 and Int23 = 1.
    // For request 123, RefNo becomes "L123".
    StockCardPosting p;
    p.ReagentRef = reagentRef;
    p.RefNo = QStringLiteral("L") + c.strRequestNum;
    p.ItemCode = itemCode;
    p.PostDate = rt::ShortDate(rt::Date::today());
    p.ChargeRef = c.strRefNum;
    p.Quantity = quantity;
    p.Amount = amount;
    p.PostedBy = c.strEmployeeCode;
    p.PostedBy2 = c.strEmployeeCode;
    p.StockLocation = c.strLocationID;
    p.StockLocation2 = c.strLocationID;
    return p;
}

namespace modMain {

bool Result_Number(const QString& text, double& value)
{
    // Each comma has a digit before it and exactly three after.
    static const QRegularExpression strayComma(QStringLiteral("(?<![0-9]),|,(?![0-9]{3}(?![0-9]))"));
    // Digits before the first comma are not counted, so "1234,567" passes as 1234567, while
    // "1,2345" fails. On failure value is left untouched.
    if (text.contains(strayComma) || !rt::IsNumeric(text))
        return false;
    value = rt::CDbl(text);
    return true;
}

QString Compute_Value(const QString& ValueA, const QString& ValueB, const QString& /*ExamCode*/,
                      std::int16_t Mode)
{
    double a = 0, b = 0;
    if (!Result_Number(ValueA, a) || !Result_Number(ValueB, b))
        return {};
    // Zero A gives empty text in Mode 8 too, although a product would not divide by it. With A = 4
    // and B = 10, Mode 8 gives "40.00" and any other mode "2.50".
    if (a == 0)
        return {};
    // A value that overflows has no conversion.
    const double x = Mode == 8 ? a * b : b / a;
    if (!std::isfinite(x))
        return {};
    return rt::Format(rt::Variant(x), QStringLiteral("0.00"));
}

void Add_StockCard(const StockCardPosting& p)
{
    auto i = [](std::int16_t v) { return QString::number(v); };
    // The 33 values are passed by position, so their order must stay that of the procedure's
    // parameters. Numbers travel as text.
    const rt::VariantList values = {
        p.Code1, p.ReagentRef, p.RefNo, p.ItemCode, p.PostDate, p.Code6, p.ChargeRef,
        numberText(p.Quantity), numberText(p.Number9), numberText(p.Amount), p.PostedBy, p.Code12,
        p.Text13, p.Code14, p.PostedBy2, p.StockLocation, p.StockLocation2, p.Code18, p.Text19,
        p.Text20, p.Code21, i(p.Int22), i(p.Int23), p.Text24, i(p.Int25), p.Text26, p.Text27,
        p.Text28, i(p.Int29), i(p.Int30), p.Text31, p.Text32, p.Text33};
    auto rs = cnLab().CallProcedure(QStringLiteral("Inventory.dbo.Drug_AddStockCard"), values);
    if (rs->State() == 1)
        rs->Close();
}

QString SearchKeyProperty(std::int32_t SearchType)
{
    switch (SearchType) {
    case 1: return QStringLiteral("LabExam");
    case 2: return QStringLiteral("Specimen");
    case 3: return QStringLiteral("Company");
    case 5: return QStringLiteral("ExamSpecimen");
    case 7: return QStringLiteral("Description");
    case 8: return QStringLiteral("Reagent");
    case 10: return QStringLiteral("Age");
    case 27: return QStringLiteral("code");
    case 28: return QStringLiteral("Interpretation");
    // A type without a key property makes Search_LabCodes report nothing found, whatever the user
    // picked; a new search type therefore needs a case here.
    default: return {};
    }
}

QObject* Search_LabCodes(std::int32_t SearchType, const QString& Param1, const QString& Param2)
{
    RequestContext& c = ctx();
    c.blnSearchFound = true;
    QObject* item = nullptr;
    // The call must be direct: Qt cannot hand back a return value from a queued one. The method is
    // looked up by name at run time, so its name and argument types must match these.
    const bool invoked = QMetaObject::invokeMethod(
        objLabExams(), "showSearchForm", Qt::DirectConnection, Q_RETURN_ARG(QObject*, item),
        Q_ARG(int, SearchType), Q_ARG(QString, Param1), Q_ARG(QString, Param2));
    if (!invoked)
        rt::raise(rt::errNoSuchMember,
                  rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": showSearchForm"));
    const QString key = SearchKeyProperty(SearchType);
    // An item whose key property is empty counts as no choice: type 2 needs a non-empty
    // "Specimen", or the caller gets null.
    const QString keyText = (item && !key.isEmpty()) ? item->property(key.toLatin1()).toString() : QString();
    if (keyText.isEmpty()) {
        c.blnSearchFound = false;
        return nullptr;
    }
    return item;
}

} // namespace modMain
