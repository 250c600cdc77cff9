#pragma once
// Lab-code search, unit conversion and the reagent stock-card posting.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

// One line of reagent consumption for the inventory stock card, in the order the inventory
// procedure receives it. The fixed codes belong to the inventory database.
struct StockCardPosting {
    QString Code1 = QStringLiteral("CS");
    QString ReagentRef;          // "M" + the reagent chosen on the window, or empty
    QString RefNo;               // "L" + the request number
    QString ItemCode;
    QString PostDate;            // the workstation's short date
    QString Code6 = QStringLiteral("CS");
    QString ChargeRef;           // the request's charge reference
    double Quantity = 0;
    double Number9 = 0;
    double Amount = 0;
    QString PostedBy;
    QString Code12 = QStringLiteral("PRN");
    QString Text13;
    QString Code14 = QStringLiteral("D");
    QString PostedBy2;
    QString StockLocation;
    QString StockLocation2;
    QString Code18 = QStringLiteral("OPD");
    QString Text19;
    QString Text20;
    QString Code21 = QStringLiteral("I");
    std::int16_t Int22 = 0;
    std::int16_t Int23 = 1;
    QString Text24;
    std::int16_t Int25 = 0;
    QString Text26;
    QString Text27;
    QString Text28;
    std::int16_t Int29 = 1;
    std::int16_t Int30 = 0;
    QString Text31;
    QString Text32;
    QString Text33;

    // A posting of the current request: its reference, charge reference, employee, stock
    // location and today's date filled from the request context; `reagentRef` as posted.
    static StockCardPosting ForCurrentRequest(const QString& reagentRef, const QString& itemCode,
                                              double quantity, double amount);
};

namespace modMain {

// A typed result as a number for conversions and flags: what IsNumeric and CDbl read, except
// that a comma must separate thousands (three digits after it). "1,500" is 1500; "5,5" is a
// decimal comma, no number here, which the runtime would read as 55.
bool Result_Number(const QString& text, double& value);

// B / A, or A x B for Mode 8, as "0.00"; empty text when either is not a result number (above)
// or A is zero.
QString Compute_Value(const QString& ValueA, const QString& ValueB, const QString& ExamCode,
                      std::int16_t Mode);

// Posts one line through Inventory.dbo.Drug_AddStockCard inside the caller's transaction.
void Add_StockCard(const StockCardPosting& posting);

// Lets the user pick an item in the exam search component. Returns the item (a QObject whose
// properties the caller reads) or null, and sets blnSearchFound.
QObject* Search_LabCodes(std::int32_t SearchType, const QString& Param1, const QString& Param2);

// The property that tells whether an item of that search type was chosen; empty when none.
QString SearchKeyProperty(std::int32_t SearchType);

} // namespace modMain
