/*
 * Builds the database with its fault triggers, signs in an employee who may verify, and runs the
 * window with work supplied by a test. The filling of the window and the list of expected columns
 * form a pair: they go through the findings in the same order, so a change to one needs the same
 * change to the other. The triggers stay quiet until a test writes their word into tbTestFault.
 * Stock-card rows are looked up in the Inventory database under the request number with an L in
 * front.
 */
#pragma once
// The urinalysis window and its reference-range editor on a fresh demo database, opened through
// Show_ResultEntry with a scripted user, with the microscopy tests' fault triggers and two more:
// 'stockcard' refuses a stock-card line, 'refrange' the reference ranges.
#include "forms/microscopy/MicroscopyFixture.h"

#include "forms/microscopy/frmUrinalysis.h"
#include "platform/forms/SSTab.h"
#include "platform/runtime/Format.h"

namespace urinalysis::test {

using namespace microscopy::test;
using qm::forms::RichTextBox;

// Each trigger runs before the insert, and its raise_error makes the statement fail, but just
// while tbTestFault holds its word. The first one belongs to the Inventory database, so it has to
// name LABORATORY to reach the fault table; the second sits beside that table and needs no prefix.
inline const char* const kUrinalysisFaults = R"(
CREATE TRIGGER Inventory..trgFaultUrinalysisStockCard BEFORE INSERT ON tbInvStockCard
WHEN (SELECT What FROM LABORATORY..tbTestFault) = 'stockcard' BEGIN SELECT raise_error('the stock card refused the line'); END;
CREATE TRIGGER trgFaultRefRange BEFORE INSERT ON tbLabUrinalysisRefRange
WHEN (SELECT What FROM tbTestFault) = 'refrange' BEGIN SELECT raise_error('the ranges were refused'); END;
)";

class UrinalysisTest : public MicroscopyTest {
protected:
    void SetUp() override
    {
        // Both sets of triggers are handed over with the build, so a test needs no more than an
        // update of tbTestFault to make a statement fail.
        buildWithReports({QString::fromLatin1(cutoff::test::kFaultFixture), QString::fromLatin1(kUrinalysisFaults)});
        // Tests rely on this code: E1002 is expected as the poster on the stock card and as the
        // recorded verifier.
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
    }

    // Opens a request in the window, does the work in it and then presses the button, if one is
    // named. With the defaults no button is pressed, the paper size is 0 and no extra dialog
    // handlers are added.
    Run urinalysis(const QString& request, const std::function<void(frmUrinalysis&)>& work,
                   const QString& button = QString(), int paper = 0,
                   const std::function<void(ScriptedUser&)>& inside = {})
    {
        return roadOf<frmUrinalysis>(QStringLiteral("frmUrinalysis"), request, work, button, paper, inside);
    }

    // These four give references to controls owned by the window, so they must not be kept after
    // it has closed.
    static combo2002& pad(Form& w, int index) { return w.Control<combo2002>(QStringLiteral("cboChem"), index); }
    static RichTextBox& rich(Form& w, int index) { return w.Control<RichTextBox>(QStringLiteral("rtfResult"), index); }
    static TextBox& flow(Form& w, int index) { return w.Control<TextBox>(QStringLiteral("txtResult"), index); }
    static qm::forms::SSTab& tabs(Form& w) { return w.Control<qm::forms::SSTab>(QStringLiteral("sstbMain")); }

    // Every finding typed or picked, each a text of its own.
    static void type(frmUrinalysis& w)
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("U26-1900"));
        w.Control<TextBox>(QStringLiteral("TxtMethod")).setText(QStringLiteral("Reagent strip"));
        // Each text carries its index, so two values stored in each other's column show up in the
        // comparison.
        for (int i = 0; i < frmUrinalysis::kLists; ++i)
            list(w, i).setSelectedText(QStringLiteral("list %1").arg(i));
        for (int i = 0; i < frmUrinalysis::kBoxes; ++i)
            rich(w, i).setText(QStringLiteral("box %1").arg(i));
        w.Control<RichTextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("Midstream, clean catch."));
        for (int i = 0; i < frmUrinalysis::kPads; ++i)
            pad(w, i).setSelectedText(QStringLiteral("pad %1").arg(i));
        // The counts run from 10 upwards, so count 4 holds 14.
        for (int i = 0; i < frmUrinalysis::kCounts; ++i)
            flow(w, i).setText(QString::number(10 + i));
        // Day and time have pickers of their own. After a save the tests expect them as single
        // moments, 08:05 for the submission and 09:15 for the finish.
        w.Control<DTPicker>(QStringLiteral("dtSubmitted")).setValue(Date::fromParts(2027, 1, 4, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).setValue(Date::fromParts(2027, 1, 4, 8, 5, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2027, 1, 4, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2027, 1, 4, 9, 15, 0));
    }
    // What type() leaves in the result row: Result1 to Result18, then Result21 to Result31.
    static QStringList typedRow()
    {
        // The order is that of the columns: fourteen lists fill Result1 to Result14, three boxes
        // 15 to 17, the comments 18, six pads 21 to 26 and five counts 27 to 31.
        QStringList out;
        for (int i = 0; i < frmUrinalysis::kLists; ++i)
            out << QStringLiteral("list %1").arg(i);
        for (int i = 0; i < frmUrinalysis::kBoxes; ++i)
            out << QStringLiteral("box %1").arg(i);
        out << QStringLiteral("Midstream, clean catch.");
        for (int i = 0; i < frmUrinalysis::kPads; ++i)
            out << QStringLiteral("pad %1").arg(i);
        for (int i = 0; i < frmUrinalysis::kCounts; ++i)
            out << QString::number(10 + i);
        return out;
    }
    static QList<int> resultColumns()
    {
        // Leaves out 19 and 20, which gives 29 numbers, as many as typedRow() has texts.
        QList<int> out;
        for (int n = 1; n <= 31; ++n)
            if (n != 19 && n != 20)
                out << n;
        return out;
    }

    int stockLines(const QString& request)
    {
        // For LAB-1900 the reference looked up is LLAB-1900.
        return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard WHERE RefNo = ?"),
                                   {QStringLiteral("L") + request}));
    }
    // The 33 values of the request's stock-card line in the posting's order; numbers in their
    // plain form, the posting date as mm/dd/yyyy.
    QStringList stockCardLine(const QString& request)
    {
        // The order here is the order of the expected lists in the tests, so a column moved here
        // must be moved there too.
        static const char* const columns[] = {
            "Code1",  "ReagentRef", "RefNo",     "ItemCode",      "PostDate",       "Code6",  "ChargeRef",
            "Quantity", "Number9",  "Amount",    "PostedBy",      "Code12",         "Text13", "Code14",
            "PostedBy2", "StockLocation", "StockLocation2", "Code18", "Text19", "Text20", "Code21",
            "Int22",  "Int23",      "Text24",    "Int25",         "Text26",         "Text27", "Text28",
            "Int29",  "Int30",      "Text31",    "Text32",        "Text33"};
        auto rs = cn().Execute(QStringLiteral("SELECT * FROM Inventory..tbInvStockCard WHERE RefNo = ?"),
                               {QStringLiteral("L") + request});
        QStringList out;
        // No line gives an empty list, which cannot equal the expected 33 values. With several
        // lines just the first is read, so tests count them with stockLines() as well.
        if (rs->EOF_())
            return out;
        for (const char* c : columns) {
            const QString name = QLatin1String(c);
            // The date is reduced to its day, because the time of posting cannot be known
            // beforehand. Numbers go through a double, so that 1 and 1.0 both read as 1; the rest
            // is compared as text.
            const qm::rt::Variant v = rs->Fields(name);
            if (name == QLatin1String("PostDate"))
                out << qm::rt::Format(qm::rt::CDate(v), QStringLiteral("mm/dd/yyyy"));
            else if (name.startsWith(QLatin1String("Int")) || name == QLatin1String("Quantity") ||
                     name == QLatin1String("Number9") || name == QLatin1String("Amount"))
                out << QString::number(qm::rt::CDbl(v));
            else
                out << qm::rt::TextOf(v);
        }
        return out;
    }
};

} // namespace urinalysis::test
