#pragma once
// The AFB smear window on a fresh demo database, opened through Show_ResultEntry with a scripted
// user, the signatories dialog and its report printed to PDF; the cut-off tests' fault triggers
// ('logbook', 'widal/REQUEST' for the generic result row) and one for the re-save record
// ('lastedit'), and two specimen codes that differ from the oil-immersion ones only by a zero or a leading
// blank.
#include "forms/cutoff/CutOffFixture.h"

#include "forms/microbiology/frmAfb.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"
#include "support/Clock.h"

#include <QDateTime>

namespace afb::test {

using cutoff::test::kFaultFixture;
using qm::forms::DTPicker;
using qm::forms::Form;
using qm::forms::ScriptedUser;
using qm::forms::TextBox;
using qm::rt::Date;

inline const char* const kAfbFixture = R"(
CREATE TRIGGER trgFaultLastEdit BEFORE INSERT ON tbLabResultLastEdit
WHEN (SELECT What FROM tbTestFault) = 'lastedit' BEGIN SELECT raise_error('the edit record was refused'); END;
INSERT INTO BUILD_FILE..tbcoLabSpecimen (SpecimenID, Specimen) VALUES ('03', 'Sputum, second'), (' 3', 'Sputum, third');
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, RefNum, SpecimenID) VALUES
    ('T-AFB-03', 'V260001', 'H000101', 'MB048', '2026-12-27 09:00:00', 'CHG-T-03', '03'),
    ('T-AFB-3B', 'V260001', 'H000101', 'MB048', '2026-12-27 09:00:00', 'CHG-T-3B', ' 3');
)";

class AfbTest : public cutoff::test::CutOffTest {
protected:
    void SetUp() override
    {
        buildWithReports({QString::fromLatin1(kFaultFixture), QString::fromLatin1(kAfbFixture)});
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
    }

    Run afb(const QString& request, const std::function<void(frmAfb&)>& work, const QString& button = QString(),
            const std::function<void(ScriptedUser&)>& inside = {})
    {
        return roadOf<frmAfb>(QStringLiteral("frmAfb"), request, work, button, 0, inside);
    }

    static TextBox& result(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtResult"), k); }
    static TextBox& box(Form& w, const char* name) { return w.Control<TextBox>(QLatin1String(name)); }
    static qm::forms::ComboBox& reagent(Form& w) { return w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent")); }
    static DTPicker& picker(Form& w, const char* name) { return w.Control<DTPicker>(QLatin1String(name)); }
    static bool shown(Form& w, const char* name) { return w.Control(QLatin1String(name)).isVisibleTo(&w); }
    static bool hasFocus(Form& w, const char* name)
    {
        QWidget& c = w.Control(QLatin1String(name));
        QWidget* focus = QApplication::focusWidget();
        return focus == &c || c.isAncestorOf(focus);
    }
    static bool showsNow(Form& w, const char* name)
    {
        return qm::test::SecondsFromNow(picker(w, name).Value()) < 120;
    }

    // The saved generic result row's columns, by name.
    QStringList saved(const QString& request, const QStringList& columns)
    {
        QStringList out;
        for (const QString& c : columns)
            out << qm::rt::TextOf(scalar(QStringLiteral("SELECT %1 FROM tbLabResultHcodes WHERE RequestNum = ?").arg(c), {request}));
        return out;
    }
    // The request's stock-card lines as "item quantity reagent charge", in item order.
    QStringList stockCard(const QString& request)
    {
        QStringList out;
        auto rs = cn().Execute(QStringLiteral("SELECT ItemCode, Quantity, ReagentRef, ChargeRef FROM Inventory..tbInvStockCard "
                                              "WHERE RefNo = ? ORDER BY ItemCode"),
                               {QStringLiteral("L") + request});
        for (; !rs->EOF_(); rs->MoveNext())
            out << QStringList({qm::rt::TextOf(rs->Fields(0)), QString::number(qm::rt::CDbl(rs->Fields(1))),
                                qm::rt::TextOf(rs->Fields(2)), qm::rt::TextOf(rs->Fields(3))})
                       .join(QLatin1Char(' '));
        rs->Close();
        return out;
    }
    // The result as a user fills in a new request, the reagent chosen.
    static void fill(frmAfb& w, const QString& afbResult)
    {
        box(w, "txtAccNum").setText(QStringLiteral("S26-2450"));
        reagent(w).setText(QStringLiteral("Ziehl-Neelsen staining reagents"));
        reagent(w).Click();
        result(w, 1).setText(QStringLiteral("1"));
        result(w, 2).setText(QStringLiteral("Salivary"));
        result(w, 3).setText(afbResult);
    }
};

} // namespace afb::test
