// The signatories dialog on the demo database, driven by a scripted user: the defaults it reads
// for a request, the pickers, the name-box check, the paper size, what Finish and Cancel record,
// two showings in a row for different requests, and a Finish whose second write fails.
#include "DialogFixture.h"

#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Units.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace dialogs::test;
using qm::forms::OptionButton;
using qm::forms::TextBox;

namespace {

// Pathologist names in the form start-up is expected to show: Mendoza for LAB-0001, LAB-0003 and
// LAB-0008, O'Neill for LAB-0002 and LAB-0005. A name taken from the picker has another form, such
// as "Ken . Nakamura, M.D.", so the two kinds can't be compared.
const QString kPathoMendoza = QStringLiteral("Paolo R. Mendoza, MD, FPSP");
const QString kPathoONeill = QStringLiteral("Fiona C. O'Neill, MD, FPSP");

// Drives the one shared dialog through whole showings. A test sets the working request and
// employee, then the dialog's options, queues what the user will do and only then calls ShowModal,
// during which the queued action runs. SetUp rebuilds the database and releases the shared
// dialogs, so state passes between the showings of one test but not between tests.
class MedTechTest : public DialogTest {
protected:
    QStringList fixtures() const override
    {
        // LAB-0005 has no pathologist, so start-up must fall back to the default one. The trigger
        // refuses an update of LAB-0006 only when it leaves SignedDate set, so a write of the
        // verifier alone passes and the performer's write after it fails. That order is what lets
        // a test see whether the first write is undone.
        return {QStringLiteral(
            // A person whose name is two letters, signed and verified LAB-0005.
            "INSERT INTO tbLabMedTech (EmployeeID, LastName, FirstName, Middlename, LicenseNo, Active) "
            "VALUES ('E2001', 'Li', '', NULL, 'RMT-1', 1);"
            "INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist) "
            "VALUES ('LAB-0005', 'E2001', 'E2001', NULL), ('LAB-0006', 'E1002', NULL, NULL);"
            // Recording the performer of LAB-0006 fails (its verifier is recorded first).
            "CREATE TRIGGER trSigningRefused BEFORE UPDATE ON tbLabResultSignatory "
            "WHEN NEW.RequestNum = 'LAB-0006' AND NEW.SignedDate IS NOT NULL "
            "BEGIN SELECT raise_error('Signing of LAB-0006 refused'); END;")};
    }

    frmMedTech& dlg() { return SharedMedTech(); }

    // Shows the dialog as a result window's driver does, the user doing `action` in it.
    void show(const QString& request, std::function<void(Form&)> action)
    {
        // The action must be queued before ShowModal, which returns only once the dialog has
        // closed. Options such as Verify or the pathologist are set by the test before it calls
        // this helper.
        dlg().setRequestNum(request);
        expect(QStringLiteral("frmMedTech"), std::move(action));
        dlg().ShowModal();
    }
    // Expects the click itself to go through, which is also the case when the recording behind it
    // fails. Where a name check keeps the focus in its box the click returns false, so such a test
    // calls clickIn directly.
    static void finish(Form& f) { EXPECT_TRUE(clickIn(f, QStringLiteral("cmdFinish"))); }
    static void cancel(Form& f) { EXPECT_TRUE(clickIn(f, QStringLiteral("FlatBttn1"))); }
    static bool option(Form& f, int index) { return f.Control<OptionButton>(QStringLiteral("optPaperSize"), index).Value(); }
};

// One row of the start-up table: the context and options going in, then the texts and IDs expected
// out. An empty pathologistPreset stands for a caller that chose none. The expected pathologist is
// a QString so that the shared name constants can be used in the rows.
struct DefaultsCase {
    const char* what;
    const char* request;
    const char* employee;
    bool verify;
    const char* pathologistPreset;
    const char* medTech;
    const char* medTechID;
    const char* verified;
    const char* verifierID;
    QString pathologist;
};

TEST_F(MedTechTest, StartUpReadsTheRequestsSignatoriesAndTheSignedInEmployee)
{
    // Two rows on LAB-0001, recorded with E1001 as performer, show the main rule. Signed in as
    // E1003 outside verify mode, the employee takes the performer's place; in verify mode E1001
    // stays and E1003 becomes the verifier. In the two-letter row the performer's box is empty
    // while its ID is still E2001, so text and ID have to be checked separately.
    const DefaultsCase cases[] = {
        {"a recorded performer gives way to the signed-in employee", "LAB-0001", "E1003", false, "",
         "Ama E. Osei, RMT", "E1003", "", "", kPathoMendoza},
        {"in verify mode the performer stays and the employee verifies", "LAB-0001", "E1003", true, "",
         "Maria L. Santos, RMT", "E1001", "Ama E. Osei, RMT", "E1003", kPathoMendoza},
        {"an employee who is no technologist replaces nobody", "LAB-0008", "C0042", false, "", "Joris Bakker, RMT",
         "E1002", "Ama E. Osei, RMT", "E1003", kPathoMendoza},
        {"a technologist who left is not taken", "LAB-0008", "E1007", true, "", "Joris Bakker, RMT", "E1002",
         "Ama E. Osei, RMT", "E1003", kPathoMendoza},
        {"nothing recorded: the employee, and the section head as pathologist", "LAB-0002", "E1004", false, "",
         "Siobhan M. O'Brien, RMT", "E1004", "", "", kPathoONeill},
        {"verified before anybody signed it as performed: the employee both performed and verifies", "LAB-0002",
         "E1004", true, "", "Siobhan M. O'Brien, RMT", "E1004", "Siobhan M. O'Brien, RMT", "E1004", kPathoONeill},
        {"a two-letter name shows as verifier only", "LAB-0005", "C0042", false, "", "", "E2001", "Li, RMT", "E2001",
         kPathoONeill},
        {"the caller's pathologist comes before the default", "LAB-0007", "E1002", false, "Ken Nakamura, MD, FPSP",
         "Joris Bakker, RMT", "E1002", "", "", QStringLiteral("Ken Nakamura, MD, FPSP")},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(c.what);
        working(QString::fromLatin1(c.request), QString::fromLatin1(c.employee), c.verify);
        // Set in every round, also to false, so that no case leans on what the one before it left
        // in the shared dialog.
        dlg().setVerify(c.verify);
        dlg().setPathologist(QString::fromUtf8(c.pathologistPreset));
        // The checks run inside the showing, after start-up has filled the boxes. Each round ends
        // with the close box, because the rows reuse LAB-0001, LAB-0002 and LAB-0008 and a
        // recorded result would change what the next row reads.
        show(QString::fromLatin1(c.request), [&](Form& f) {
            EXPECT_EQ(text(f, "txtMedTech"), QString::fromUtf8(c.medTech));
            EXPECT_EQ(dlg().MedTechID(), QString::fromLatin1(c.medTechID));
            EXPECT_EQ(text(f, "txtVerified"), QString::fromUtf8(c.verified));
            EXPECT_EQ(dlg().VerifierID, QString::fromLatin1(c.verifierID));
            EXPECT_EQ(text(f, "txtPathologist"), c.pathologist);
            f.close(); // the close box records nothing
        });
        // Cancelled is text, "True" or "False", not a bool. The close box reports the same value
        // as the Cancel button, though Cancel records and the close box doesn't.
        EXPECT_EQ(dlg().Cancelled(), QStringLiteral("True"));
    }
    // Two rounds showed E1004 as performer of LAB-0002, and one offered E1003 for LAB-0001.
    // Neither may have reached the table: the first request still has no row and the second still
    // names E1001.
    EXPECT_EQ(signatory(QStringLiteral("LAB-0002")).medTechID, QStringLiteral("<none>"));
    EXPECT_EQ(signatory(QStringLiteral("LAB-0001")),
              (Signatory{QStringLiteral("E1001"), {}, kPathoMendoza, true, false}));
}

TEST_F(MedTechTest, FinishAndCancelRecordTheSignatoriesCancelOnlyTellsNotToPrint)
{
    // Outside verify mode Finish replaces the recorded E1001 with the signed-in E1003 and leaves
    // VerifyID empty.
    working(QStringLiteral("LAB-0001"), QStringLiteral("E1003"));
    show(QStringLiteral("LAB-0001"), finish);
    EXPECT_EQ(dlg().Cancelled(), QStringLiteral("False"));
    EXPECT_EQ(dlg().PaperSize(), QStringLiteral("H"));
    EXPECT_EQ(signatory(QStringLiteral("LAB-0001")),
              (Signatory{QStringLiteral("E1003"), {}, kPathoMendoza, true, false}));

    // LAB-0002 starts without a row, so this also covers creating one. Cancel has to write both
    // dates just as Finish would.
    working(QStringLiteral("LAB-0002"), QStringLiteral("E1005"), true);
    dlg().setVerify(true);
    show(QStringLiteral("LAB-0002"), cancel);
    EXPECT_EQ(dlg().Cancelled(), QStringLiteral("True"));
    // Nobody had signed it as performed: the verifier is recorded as the performer too.
    EXPECT_EQ(signatory(QStringLiteral("LAB-0002")),
              (Signatory{QStringLiteral("E1005"), QStringLiteral("E1005"), kPathoONeill, true, true}));
    EXPECT_TRUE(user.messages().empty());
}

TEST_F(MedTechTest, HiddenRowsStillRecordWhatStartUpFound)
{
    // LAB-0008 starts with E1002 as performer and E1003 as verifier. In verify mode the signed-in
    // E1006 must replace E1003 while E1002 stays, even though the user sees neither box.
    working(QStringLiteral("LAB-0008"), QStringLiteral("E1006"), true);
    dlg().setVerify(true);
    // The steps of show() are written out here because the caller changes the controls between
    // setting the request and ShowModal.
    dlg().setRequestNum(QStringLiteral("LAB-0008"));
    for (const char* name : {"txtVerified", "cmdMedtect2", "txtMedTech", "cmdMedTech"}) {
        QWidget& w = dlg().Control(QString::fromLatin1(name));
        w.setEnabled(false);
        w.setVisible(false);
    }
    dlg().Control(QStringLiteral("Label1"), 0).setVisible(false);
    dlg().Control(QStringLiteral("Label1"), 2).setVisible(false);
    expect(QStringLiteral("frmMedTech"), finish);
    dlg().ShowModal();
    EXPECT_EQ(signatory(QStringLiteral("LAB-0008")),
              (Signatory{QStringLiteral("E1002"), QStringLiteral("E1006"), kPathoMendoza, true, true}));
    // The next showing has its rows back.
    show(QStringLiteral("LAB-0008"), [](Form& f) {
        // Asked while the dialog is open: Qt's isVisible is false for a control whose window is
        // hidden, so after closing it would prove nothing.
        EXPECT_TRUE(f.Control(QStringLiteral("txtVerified")).isVisible());
        f.close();
    });
}

TEST_F(MedTechTest, PeopleArePickedFromTheListings)
{
    working(QStringLiteral("LAB-0003"), QStringLiteral("E1001"), true);
    dlg().setVerify(true);
    // The pickers open as modal windows on top of this one. Each picker's action is therefore
    // queued inside the dialog's own action, just before the step that opens it.
    show(QStringLiteral("LAB-0003"), [this](Form& f) {
        // Performer: a last name typed and Enter.
        expect(QStringLiteral("frmListMedTech"), [](Form& list) {
            // The lower-case "dela" must find "Dela Cruz". column() skips the heading row, so the
            // first person is row 1, the row chosen below.
            EXPECT_EQ(column(list, "grdDispWindow", 2), QStringList{QStringLiteral("Dela Cruz")});
            EXPECT_EQ(list.Control<qm::forms::Label>(QStringLiteral("lblTotal")).Caption(), QStringLiteral("1"));
            chooseRow(list, "grdDispWindow", 1);
        });
        setText(f, "txtMedTech", QStringLiteral("dela"));
        enterIn(f, "txtMedTech");
        // A picked technologist reads last name first with the middle name in full, unlike the
        // "Maria L. Santos, RMT" form that start-up shows.
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Dela Cruz, Ramon Bautista, RMT"));

        // Verifier: the button beside the box, a search in the picker, a name with an apostrophe.
        expect(QStringLiteral("frmListMedTech"), [](Form& list) {
            // The apostrophe must be searched for as plain text; taken as the end of a quoted SQL
            // string it would break the query.
            setText(list, "txtSearchStr", QStringLiteral("O'B"));
            enterIn(list, "txtSearchStr");
            EXPECT_EQ(column(list, "grdDispWindow", 1), QStringList{QStringLiteral("E1004")});
            chooseRow(list, "grdDispWindow", 1);
        });
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdMedtect2")));
        EXPECT_EQ(text(f, "txtVerified"), QStringLiteral("O'Brien, Siobhan Marie, RMT"));

        // Pathologist: pathologists only; an empty middle name keeps its blank and point.
        expect(QStringLiteral("frmSearchPatho"), [](Form& search) {
            // The order counts as well as the members: row 1 is D006, whose name is expected in
            // the box afterwards.
            EXPECT_EQ(column(search, "grdResults", 0),
                      (QStringList{"D006", "D002", "D003", "D005"}));
            chooseRow(search, "grdResults", 1);
        });
        setText(f, "txtPathologist", QString());
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdPathologist")));
        EXPECT_EQ(text(f, "txtPathologist"), QStringLiteral("Rafael . Castillo, M.D."));
        finish(f);
    });
    // The two technologists are recorded by ID, the pathologist by the very text in the box. The
    // signed-in E1001 appears nowhere, so picked people win over the defaults.
    EXPECT_EQ(signatory(QStringLiteral("LAB-0003")),
              (Signatory{QStringLiteral("E1006"), QStringLiteral("E1004"), QStringLiteral("Rafael . Castillo, M.D."),
                         true, true}));

    // A Null middle name, found by a typed name and Enter.
    working(QStringLiteral("LAB-0004"), QStringLiteral("E1001"));
    show(QStringLiteral("LAB-0004"), [this](Form& f) {
        expect(QStringLiteral("frmSearchPatho"), [](Form& search) { chooseRow(search, "grdResults", 1); });
        setText(f, "txtPathologist", QStringLiteral("Nak"));
        enterIn(f, "txtPathologist");
        EXPECT_EQ(text(f, "txtPathologist"), QStringLiteral("Ken . Nakamura, M.D."));
        f.close();
    });
}

TEST_F(MedTechTest, ANameNotChosenFromTheListingIsRefusedAndAnEarlierChoiceIsNotTaken)
{
    // An earlier request's pick is remembered by the picker...
    working(QStringLiteral("LAB-0003"), QStringLiteral("E1001"));
    // Finishing with a picked E1005 gives the shared picker an earlier choice, which the second
    // half needs in order to show that it isn't reused.
    show(QStringLiteral("LAB-0003"), [this](Form& f) {
        expect(QStringLiteral("frmListMedTech"), [](Form& list) { chooseRow(list, "grdDispWindow", 1); });
        setText(f, "txtMedTech", QStringLiteral("Ng"));
        enterIn(f, "txtMedTech");
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Ng, Wei , RMT"));
        finish(f);
    });
    EXPECT_EQ(signatory(QStringLiteral("LAB-0003")).medTechID, QStringLiteral("E1005"));

    // ...but a search of this request that chooses nobody takes nothing from it, and a name that
    // nobody was chosen for cannot be left: the box empties and keeps the focus, Finish waits.
    working(QStringLiteral("LAB-0004"), QStringLiteral("E1002"));
    show(QStringLiteral("LAB-0004"), [this](Form& f) {
        expect(QStringLiteral("frmListMedTech"), [](Form& list) {
            // Rows() counts the heading too, so 1 means that nobody matched.
            EXPECT_EQ(list.Control<qm::forms::FlexGrid>(QStringLiteral("grdDispWindow")).Rows(), 1);
            EXPECT_TRUE(clickIn(list, QStringLiteral("cmdSearch")));
        });
        setText(f, "txtMedTech", QStringLiteral("Zzyzx"));
        enterIn(f, "txtMedTech");
        // Coming back from the picker without a choice changes nothing yet: the typed text stays
        // beside the ID E1002 from start-up. The name is judged only when the user tries to leave
        // the box.
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Zzyzx"));
        EXPECT_EQ(dlg().MedTechID(), QStringLiteral("E1002"));

        // Clicking Finish would take the focus out of the name box, which sets off the check. The
        // refusal keeps the focus there, so the click returns false and the dialog stays open. The
        // ID is emptied with the text; otherwise E1002 could be recorded under a name nobody
        // chose.
        EXPECT_FALSE(clickIn(f, QStringLiteral("cmdFinish")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(text(f, "txtMedTech"), QString());
        EXPECT_EQ(dlg().MedTechID(), QString());
        EXPECT_EQ(f.ActiveControl(), &f.Control(QStringLiteral("txtMedTech")));
        f.close();
    });
    // An ASSERT, because the lines below index the first message and would read past the end of an
    // empty list.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, QStringLiteral("You must select MedTech Name from the listing."));
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(user.messages()[0].icon, qm::forms::vbInformation);
    EXPECT_EQ(signatory(QStringLiteral("LAB-0004")).medTechID, QStringLiteral("<none>"));
}

TEST_F(MedTechTest, PaperSizeFrameAndOptions)
{
    working(QStringLiteral("LAB-0001"), QStringLiteral("E1001"));
    // A window's height is a whole number of pixels, so the expected twips take the same trip to
    // pixels and back. At 15 twips to the pixel, 2900 would be 193.3 pixels and could not come
    // back as 2900, while 4140 is exactly 276.
    const int half = qm::forms::pixelsToTwips(qm::forms::twipsToPixels(2900));
    const int whole = qm::forms::pixelsToTwips(qm::forms::twipsToPixels(4140));

    show(QStringLiteral("LAB-0001"), [&](Form& f) {
        EXPECT_EQ(f.Height(), half); // never set: no paper-size frame
        EXPECT_FALSE(f.Control(QStringLiteral("fmrPrintOut")).isVisible()); // not its heading either
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Signatories"));
        finish(f);
    });
    EXPECT_EQ(dlg().PaperSize(), QStringLiteral("H"));

    dlg().setShowPaperSizeOption(true);
    dlg().setNewFormat(true);
    show(QStringLiteral("LAB-0001"), [&](Form& f) {
        EXPECT_EQ(f.Height(), whole);
        EXPECT_TRUE(f.Control(QStringLiteral("fmrPrintOut")).isVisible());
        EXPECT_TRUE(option(f, 0));
        EXPECT_TRUE(f.Control(QStringLiteral("optPaperSize"), 2).isVisible());
        // PaperSize follows a click at once, without waiting for Finish. The user then changes to
        // option 1, and after Finish only that last choice, "W", may remain.
        EXPECT_TRUE(clickIn(f, QStringLiteral("optPaperSize"), 2));
        EXPECT_EQ(dlg().PaperSize(), QStringLiteral("N")); // at once
        EXPECT_TRUE(clickIn(f, QStringLiteral("optPaperSize"), 1));
        finish(f);
    });
    EXPECT_EQ(dlg().PaperSize(), QStringLiteral("W"));

    // A caller that deselects every option keeps the letter of the last showing.
    dlg().setShowPaperSizeOption(true);
    dlg().setRequestNum(QStringLiteral("LAB-0001"));
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity
    // has to go off before the value can be set to false.
    dlg().Control<OptionButton>(QStringLiteral("optPaperSize"), 0).setAutoExclusive(false);
    dlg().Control<OptionButton>(QStringLiteral("optPaperSize"), 0).setValue(false);
    expect(QStringLiteral("frmMedTech"), [&](Form& f) {
        EXPECT_FALSE(f.Control(QStringLiteral("optPaperSize"), 2).isVisible()); // NewFormat held one showing
        finish(f);
    });
    dlg().ShowModal();
    EXPECT_EQ(dlg().PaperSize(), QStringLiteral("W"));
}

TEST_F(MedTechTest, TwoShowingsForDifferentRequestsShareNothingOfTheFirstRequest)
{
    // First: a verify-save with its own pathologist and the paper-size choice; the verifier picked.
    working(QStringLiteral("LAB-0001"), QStringLiteral("E1005"), true);
    dlg().setVerify(true);
    dlg().setPathologist(QStringLiteral("Ken Nakamura, MD"));
    dlg().setShowPaperSizeOption(true);
    show(QStringLiteral("LAB-0001"), [this](Form& f) {
        // Verify mode offers the signed-in E1005 as verifier. Picking Osei replaces that, so the
        // ID recorded below can only have come from the pick.
        EXPECT_EQ(text(f, "txtVerified"), QStringLiteral("Wei Ng, RMT"));
        expect(QStringLiteral("frmListMedTech"), [](Form& list) { chooseRow(list, "grdDispWindow", 1); });
        setText(f, "txtVerified", QStringLiteral("Osei"));
        enterIn(f, "txtVerified");
        cancel(f);
    });
    // The results stay readable after the dialog has closed, as a caller needs them then.
    EXPECT_EQ(dlg().VerifierID, QStringLiteral("E1003"));
    EXPECT_EQ(dlg().Cancelled(), QStringLiteral("True"));
    EXPECT_EQ(signatory(QStringLiteral("LAB-0001")),
              (Signatory{QStringLiteral("E1001"), QStringLiteral("E1003"), QStringLiteral("Ken Nakamura, MD"), true,
                         true}));

    // Then another request whose driver sets only the request number.
    working(QStringLiteral("LAB-0003"), QStringLiteral("E1002"));
    // Every option of the first showing must have lapsed: no verifier, the default pathologist
    // instead of Nakamura, the short window without the paper-size frame. Cancelled already reads
    // "False" while the dialog is open, so the "True" of the last showing can't be mistaken for
    // this one's.
    show(QStringLiteral("LAB-0003"), [&](Form& f) {
        EXPECT_EQ(text(f, "txtVerified"), QString());
        EXPECT_EQ(dlg().VerifierID, QString());
        EXPECT_EQ(text(f, "txtPathologist"), kPathoMendoza);
        EXPECT_EQ(f.Height(), qm::forms::pixelsToTwips(qm::forms::twipsToPixels(2900)));
        EXPECT_EQ(dlg().Cancelled(), QStringLiteral("False"));
        finish(f);
    });
    EXPECT_EQ(signatory(QStringLiteral("LAB-0003")), (Signatory{QStringLiteral("E1002"), {}, kPathoMendoza, true, false}));

    // A Verify set for one request and never shown does not carry to the next one.
    working(QStringLiteral("LAB-0004"), QStringLiteral("E1003"), true);
    // Verify is set while the context names LAB-0004; the context then moves on to LAB-0002,
    // outside verify mode, before anything is shown.
    dlg().setVerify(true);
    working(QStringLiteral("LAB-0002"), QStringLiteral("E1003"));
    show(QStringLiteral("LAB-0002"), [&](Form& f) {
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Ama E. Osei, RMT")); // not in verify mode
        finish(f);
    });
    // Nobody was recorded for LAB-0002, so the performer's box would read the same in verify mode.
    // The empty VerifyID and the missing verified date are what show that the flag was dropped.
    EXPECT_EQ(signatory(QStringLiteral("LAB-0002")), (Signatory{QStringLiteral("E1003"), {}, kPathoONeill, true, false}));
}

// What a showing shows: every control's text, choice, visibility, state and place, and the
// window's size and title. (Which control the desktop focuses depends on the window object, which
// a shared dialog always kept.)
QStringList lookOf(Form& f)
{
    QStringList out{QStringLiteral("window %1x%2 %3").arg(f.width()).arg(f.height()).arg(f.windowTitle())};
    QList<QWidget*> widgets = f.findChildren<QWidget*>();
    // Sorted by name so that two dialogs compare equal even if their controls are stored in a
    // different order, for instance after one was raised.
    std::sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* w : widgets) {
        // Leaves out unnamed widgets and those with Qt's own "qt_" prefix, which aren't the
        // dialog's named controls.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // isVisibleTo asks whether the control would show if the form did, so the answer does not
        // depend on the window being on screen.
        QString line = QStringLiteral("%1 visible=%2 enabled=%3 at=%4,%5 %6x%7")
                           .arg(w->objectName()).arg(w->isVisibleTo(&f)).arg(w->isEnabled())
                           .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        if (auto* box = qobject_cast<QLineEdit*>(w))
            line += QStringLiteral(" text=") + box->text() + QStringLiteral(" readOnly=%1").arg(box->isReadOnly());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" text=%1 checked=%2 exclusive=%3").arg(button->text()).arg(button->isChecked()).arg(button->autoExclusive());
        if (auto* label = qobject_cast<QLabel*>(w))
            line += QStringLiteral(" text=") + label->text();
        out << line;
    }
    return out;
}

// The shared dialog keeps its controls from showing to showing; whatever a showing, its user and
// its caller did to them, the next showing looks as a dialog made for it alone.
TEST_F(MedTechTest, EveryShowingLooksAsAFreshDialogsFirst)
{
    working(QStringLiteral("LAB-0001"), QStringLiteral("E1001"));
    dlg().setShowPaperSizeOption(true);
    dlg().setNewFormat(true);
    // Disturbs one of each kind of thing that could stick: a text, the chosen option, the focus,
    // exclusivity, the enabled and visible states, and a label's caption.
    show(QStringLiteral("LAB-0001"), [](Form& f) {
        setText(f, "txtPathologist", QStringLiteral("Typed over"));
        EXPECT_TRUE(clickIn(f, QStringLiteral("optPaperSize"), 2));
        f.Control(QStringLiteral("cmdMedtect2")).setFocus();
        f.Control<OptionButton>(QStringLiteral("optPaperSize"), 0).setAutoExclusive(false);
        f.Control(QStringLiteral("cmdPathologist")).setEnabled(false);
        f.Control(QStringLiteral("Label2")).setVisible(false);
        f.Control<qm::forms::Label>(QStringLiteral("lblRequestTitle")).setText(QStringLiteral("Changed"));
        finish(f);
    });
    ASSERT_EQ(dlg().PaperSize(), QStringLiteral("N"));

    struct Case {
        const char* what;
        bool paperSize;
    } cases[] = {{"without the paper size", false}, {"with the paper size", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList shared, fresh;
        working(QStringLiteral("LAB-0003"), QStringLiteral("E1002"));
        dlg().setShowPaperSizeOption(c.paperSize);
        // Taken before the showing: "N" in the first round, from the disturbed showing above.
        // Putting the option buttons back for the new showing must not change this letter, though
        // a user's click on one does so at once.
        const QString paperSize = dlg().PaperSize();
        show(QStringLiteral("LAB-0003"), [&](Form& f) {
            shared = lookOf(f);
            EXPECT_EQ(dlg().PaperSize(), paperSize); // the option put back told nobody
            finish(f);
        });

        // A dialog of its own, never shown before, is the yardstick. The shared one has by now
        // recorded E1002 for LAB-0003, but that is also the signed-in employee, so both dialogs
        // show the same names.
        frmMedTech alone;
        alone.setRequestNum(QStringLiteral("LAB-0003"));
        alone.setShowPaperSizeOption(c.paperSize);
        expect(QStringLiteral("frmMedTech"), [&](Form& f) {
            fresh = lookOf(f);
            finish(f);
        });
        alone.ShowModal();
        EXPECT_EQ(shared, fresh);
    }
}

TEST_F(MedTechTest, AFailedFinishRecordsNothingAndKeepsTheDialog)
{
    // The row as the fixture made it: a performer, but no verifier and no dates. Checked first, so
    // that the comparisons after the failure prove that nothing changed.
    const Signatory unsigned6{QStringLiteral("E1002"), {}, {}, false, false};
    ASSERT_EQ(signatory(QStringLiteral("LAB-0006")), unsigned6);
    working(QStringLiteral("LAB-0006"), QStringLiteral("E1004"), true);
    dlg().setVerify(true);
    show(QStringLiteral("LAB-0006"), [&](Form& f) {
        // The verifier is written first and succeeds, then the trigger refuses the performer's
        // write. The row must be back as it was, with no transaction left open, while the dialog
        // keeps the entered names so that the user can try again.
        finish(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(text(f, "txtVerified"), QStringLiteral("Siobhan M. O'Brien, RMT"));
        EXPECT_FALSE(cn().InTransaction());
        EXPECT_EQ(signatory(QStringLiteral("LAB-0006")), unsigned6);
        f.close();
    });
    ASSERT_EQ(user.messages().size(), 1u);
    // The message opens with what happened to the request and also carries the database's own
    // error text. Only the start is matched exactly, leaving the wording between the two free.
    EXPECT_TRUE(user.messages()[0].prompt.startsWith(
        QStringLiteral("The signatories of request LAB-0006 could not be recorded; nothing of them was saved.")));
    EXPECT_TRUE(user.messages()[0].prompt.contains(QStringLiteral("Signing of LAB-0006 refused")));
    EXPECT_EQ(user.messages()[0].icon, qm::forms::vbCritical);
    EXPECT_EQ(dlg().Cancelled(), QStringLiteral("True"));
    EXPECT_EQ(signatory(QStringLiteral("LAB-0006")), unsigned6);
}

TEST_F(MedTechTest, PictureOfARequestBeingSigned)
{
    working(QStringLiteral("LAB-0008"), QStringLiteral("E1003"), true);
    dlg().setVerify(true);
    dlg().setShowPaperSizeOption(true);
    show(QStringLiteral("LAB-0008"), [](Form& f) {
        // Checks only the height and that the file can be written; the picture is left in the
        // build folder to be looked at. QM_BUILD_DIR must be a string literal, since it is joined
        // to the file name at compile time.
        const QImage picture = f.Picture();
        EXPECT_EQ(picture.height(), qm::forms::twipsToPixels(4140));
        EXPECT_TRUE(picture.save(QStringLiteral(QM_BUILD_DIR "/frmMedTech.png")));
        f.close();
    });
}

} // namespace

namespace {

TEST_F(MedTechTest, AStartUpThatCannotReadTheRequestShowsNoWindow)
{
    // Replaces the body of the stored procedure that start-up uses for the default pathologist
    // with one that raises an error. The doubled quotes are SQL's way of writing one quote inside
    // a string. The next test gets a rebuilt database.
    exec(QStringLiteral("UPDATE sys_procedures SET body = 'SELECT raise_error(''Sections unavailable'') AS SECTIONHEAD' "
                        "WHERE name = 'Lab_GetDefaultPatho'"));
    working(QStringLiteral("LAB-0001"), QStringLiteral("E1003"), true);
    dlg().setVerify(true);
    // ShowModal is called directly instead of through show(), which would queue an action for a
    // window that must not open.
    dlg().setRequestNum(QStringLiteral("LAB-0001"));
    // Caught by hand so that the description can be checked; without a throw, ADD_FAILURE reports
    // it and the checks below still run.
    try {
        dlg().ShowModal();
        ADD_FAILURE() << "the start-up did not fail";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Sections unavailable")));
    }
    EXPECT_FALSE(dlg().IsLoaded());
    EXPECT_TRUE(user.modals().empty());
    // A Verify left set here would put the next showing into verify mode, for whatever request
    // that may be.
    EXPECT_FALSE(dlg().property("Verify").toBool()); // the showing that failed took its options along
    EXPECT_EQ(signatory(QStringLiteral("LAB-0001")).verifyID, QString());
}

} // namespace
