// A sperm count request's road, opened by name: the hidden header, a save of every finding with
// the result summary rewritten in the same transaction, the re-open showing each as typed, the
// verification recording the verifier chosen for this request (never another request's), the
// report's text, and failing statements leaving the result, the summary and the logbook as they
// were.
#include "MicroscopyFixture.h"

#include "platform/forms/Label.h"
#include "platform/runtime/Strings.h"

using namespace microscopy::test;

namespace {

const char* const kSummaryFault = R"(
CREATE TRIGGER trgFaultSummary BEFORE INSERT ON tbLabResultSummary
WHEN (SELECT What FROM tbTestFault) = 'summary' BEGIN SELECT raise_error('the summary was refused'); END;
INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate)
VALUES ('LAB-2121', NULL, 'E1003', '', '2026-12-23 09:50:00');
)";

const char* const kFindings[] = {"Grayish white", "Characteristic", "Viscous", "3.0 mL", "65%", "70 million/mL",
                                 "75%", "10%", "2%", "3%", "4%", "6%"};

class SpermCountTest : public MicroscopyTest {
protected:
    void SetUp() override
    {
        // The cut-off tests' fault triggers, the summary's, and a recorded verifier of the saved request
        // (no medical technologist signed yet, so that Save stays on).
        buildWithReports({QString::fromLatin1(cutoff::test::kFaultFixture), QString::fromLatin1(kSummaryFault)});
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
    }

    static TextBox& finding(Form& w, int index) { return w.Control<TextBox>(QStringLiteral("txtResult"), index); }
    static qm::forms::RichTextBox& remarks(Form& w) { return w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")); }
    // The stored summary without its trailing blank, which the server drops from every text it is given.
    QString summary(const QString& request)
    {
        return qm::rt::RTrim(
            qm::rt::TextOf(scalar(QStringLiteral("SELECT Summary FROM tbLabResultSummary WHERE RequestNum = ?"), {request})));
    }
    QStringList verifiers(const QString& request)
    {
        return column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {request});
    }
};

TEST_F(SpermCountTest, ANewRequestOpensByNameWithEmptyBoxesAndTheHeaderOutOfSight)
{
    Run run = spermCount(QStringLiteral("LAB-2120"), [](frmSpermCount& w) {
        EXPECT_FALSE(w.Control(QStringLiteral("Frame1")).isVisibleTo(&w));
        EXPECT_FALSE(w.Control(QStringLiteral("txtAccNum")).isVisibleTo(&w));
        for (int k = 0; k < frmSpermCount::kFindings; ++k)
            EXPECT_EQ(finding(w, k).Text(), QString()) << k;
        for (const char* p : {"dtReportDate", "dtSubmittedTime", "dtLRATime", "dtFinishedDate"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        // The start-up's buttons stand: nothing turns Verify and Print off.
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
        EXPECT_EQ(w.Control<qm::forms::Label>(QStringLiteral("lblResult"), 11).Caption(), "Amorphous Forms");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(SpermCountTest, TheSummaryNamesOnlyTheFindingsTyped)
{
    struct Case {
        QList<std::pair<int, QString>> typed;
        QString remarks;
        QString expected;
    };
    // As built: "; " after each part (the last blank not compared).
    const Case cases[] = {
        {{{0, QStringLiteral("Whitish")}, {3, QStringLiteral("2.5 mL")}}, QString(),
         QStringLiteral("Color=Whitish; Volume=2.5 mL; Remarks: ;")},
        {{}, QString(), QStringLiteral("Remarks: ;")},
        {{{1, QStringLiteral("   ")}, {2, QStringLiteral(" Thick ")}}, QStringLiteral("Kept warm"),
         QStringLiteral("Viscosity= Thick ; Remarks: Kept warm;")},
        // Texts that look like SQL travel as values.
        {{{4, QStringLiteral("x'); DELETE FROM tbLabRequest; --")}}, QStringLiteral("O'Brien"),
         QStringLiteral("Motility=x'); DELETE FROM tbLabRequest; --; Remarks: O'Brien;")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        Run run = spermCount(QStringLiteral("LAB-2120"), [&c](frmSpermCount& w) {
            for (int k = 0; k < frmSpermCount::kFindings; ++k)
                finding(w, k).setText(QString());
            for (const auto& [index, text] : c.typed)
                finding(w, index).setText(text);
            remarks(w).setText(c.remarks);
        }, QStringLiteral("cmdSave"));
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        EXPECT_EQ(summary(QStringLiteral("LAB-2120")), c.expected);
        EXPECT_EQ(count(QStringLiteral("tbLabResultSummary"), QStringLiteral("LAB-2120")), 1);
        unsign(QStringLiteral("LAB-2120"));
    }
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2120"), {5, 20}), QStringList({"x'); DELETE FROM tbLabRequest; --", "O'Brien"}));
    EXPECT_EQ(count(QStringLiteral("tbLabRequest"), QStringLiteral("LAB-2120")), 1);
    // The first save wrote the logbook row, with the empty sample number of the hidden box.
    EXPECT_EQ(column(QStringLiteral("SELECT coalesce(AccessionNum, '') FROM tbLabLogbook WHERE RequestNum = 'LAB-2120'")),
              QStringList({""}));
}

TEST_F(SpermCountTest, SavedFindingsComeBackAsTypedAndTheReportShowsThem)
{
    Run first = spermCount(QStringLiteral("LAB-2120"), [](frmSpermCount& w) {
        for (int k = 0; k < frmSpermCount::kFindings; ++k)
            finding(w, k).setText(QLatin1String(kFindings[k]));
        remarks(w).setText(QStringLiteral("Second sample; patient's request."));
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2027, 1, 6, 11, 5, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    EXPECT_EQ(first.dialogs, 1);
    EXPECT_TRUE(first.verifierRow); // the dialog always shows its verifier row here
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2120"), {1, 12, 20}),
              QStringList({"Grayish white", "6%", "Second sample; patient's request."}));
    EXPECT_TRUE(summary(QStringLiteral("LAB-2120")).startsWith(QLatin1String("Color=Grayish white; Odor=Characteristic; ")));
    EXPECT_TRUE(summary(QStringLiteral("LAB-2120")).endsWith(QLatin1String("Amorphous Forms=6%; Remarks: Second sample; patient's request.;")));
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_SpermCount"))) << printedFiles()[0].toStdString();
    const QString printed = printedText();
    for (const char* text : {"LAB-2120", "SPERM COUNT", "Total Cell Count", "70 million/mL", "Amorphous Forms",
                             "patient's request."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    unsign(QStringLiteral("LAB-2120"));
    Run again = spermCount(QStringLiteral("LAB-2120"), [](frmSpermCount& w) {
        for (int k = 0; k < frmSpermCount::kFindings; ++k)
            EXPECT_EQ(finding(w, k).Text(), QLatin1String(kFindings[k])) << k;
        EXPECT_EQ(remarks(w).Text(), "Second sample; patient's request.");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2027, 1, 6, 11, 5, 0));
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Counting chamber");
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(again.messages.empty()) << again.messages[0].prompt.toStdString();
    EXPECT_EQ(again.dialogs, 1);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2120")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabResultSummary"), QStringLiteral("LAB-2120")), 1);
}

TEST_F(SpermCountTest, TheVerifierIsTheOneChosenForThisRequestNeverAnothers)
{
    // One Save; the medical technologist the dialog signed is taken off again, so that Save stays on.
    const auto save = [this](const char* request, const std::function<void(frmSpermCount&)>& look) {
        const Run run = spermCount(QLatin1String(request), look, QStringLiteral("cmdSave"));
        EXPECT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        EXPECT_EQ(run.dialogs, 1);
        unsign(QLatin1String(request));
    };
    // The saved request shows its findings; its dialog keeps the recorded verifier E1003.
    save("LAB-2121", [](frmSpermCount& w) {
        EXPECT_EQ(finding(w, 0).Text(), "Grayish white");
        EXPECT_EQ(finding(w, 11).Text(), "6%");
        EXPECT_EQ(remarks(w).Text(), "Collected at home; patient's own container.");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtLRATime")).Value(), Date::fromParts(2026, 12, 23, 8, 10, 0));
    });
    EXPECT_TRUE(verifiers(QStringLiteral("LAB-2121")).isEmpty());
    entry->setProperty("VerifyMode", true);
    save("LAB-2121", [](frmSpermCount&) {});
    EXPECT_EQ(verifiers(QStringLiteral("LAB-2121")), QStringList({"E1003"}));
    // A first save in verify mode records nothing: the request had no logbook row yet.
    save("LAB-2120", [](frmSpermCount&) {});
    EXPECT_TRUE(verifiers(QStringLiteral("LAB-2120")).isEmpty());
    // After a showing for LAB-2121, LAB-2120's verification records the signed-in employee.
    entry->setProperty("VerifyMode", false);
    save("LAB-2121", [](frmSpermCount&) {});
    EXPECT_EQ(verifiers(QStringLiteral("LAB-2121")), QStringList({"E1003"}));
    entry->setProperty("VerifyMode", true);
    save("LAB-2120", [](frmSpermCount&) {});
    EXPECT_EQ(verifiers(QStringLiteral("LAB-2120")), QStringList({"E1002"}));
}

TEST_F(SpermCountTest, AFailingStatementLeavesTheResultTheSummaryAndTheLogbookAsTheyWere)
{
    const QString before = summary(QStringLiteral("LAB-2121"));
    ASSERT_FALSE(before.isEmpty());
    struct Case {
        const char* fault;
        const char* request;
    };
    for (const Case& c : {Case{"logbook", "LAB-2120"}, Case{"widal/LAB-2120", "LAB-2120"}, Case{"summary", "LAB-2120"},
                          Case{"summary", "LAB-2121"}, Case{"widal/LAB-2121", "LAB-2121"}}) {
        SCOPED_TRACE(std::string(c.fault) + " " + c.request);
        const QString request = QLatin1String(c.request);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(c.fault)});
        bool kept = false;
        Run run = spermCount(request, [&kept](frmSpermCount& w) {
            finding(w, 0).setText(QStringLiteral("Yellowish"));
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && finding(w, 0).Text() == QLatin1String("Yellowish");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        if (request == QLatin1String("LAB-2120")) {
            for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabResultSummary"})
                EXPECT_EQ(count(QLatin1String(table), request), 0) << table;
        } else {
            EXPECT_EQ(summary(request), before);
            EXPECT_EQ(savedRow(request, {1}), QStringList({"Grayish white"}));
            EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
        }
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(SpermCountTest, TheFormatCodesOpenNoWindowForIt)
{
    // Without the name the exam's codes are looked up, and none opens the sperm count window.
    qm::forms::ScriptedUser user;
    entry->Show_ResultEntry(QStringLiteral("LAB-2120"), 0);
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, "Exam not yet formatted.");
    EXPECT_EQ(user.messages()[0].title, "Invalid Exam Format");
}

} // namespace
