// The entry opens both windows by the exam's format codes; and a picture of each with a loaded
// request, written to the build folder (pictures/) for a person to look at.
#include "NVExamsFixture.h"

#include "entry/Dispatch.h"
#include "entry/ResultWindow.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

#include <QImage>

using namespace nvexams::test;
using namespace qm::forms;

namespace {

// Checks the choice of window for an exam's format codes, then opens each chosen window modally as
// the entry does and counts its lines. The other tests fill windows through the fixture and save
// pictures, or sign and save a request and copy its printed PDF beside them. The pictures are not
// compared with anything; a test fails there only if a step on the way does.
class PicturesTest : public WindowTest {};

} // namespace

TEST_F(PicturesTest, TheEntryOpensEachWindowForItsFormatCodes)
{
    struct Case {
        const char* formType;
        const char* valueType;
        const char* window;
    };
    // Only P comes with a value type here; the other format codes are looked up with an empty one.
    const Case cases[] = {{"2", "", "frmNVExams"}, {"3", "", "frmNVExams"}, {"6", "", "frmNVExams"},
                          {"9", "", "frmNVExams"}, {"P", "2", "frmNVExams"}, {"P", "3", "frmNVExams"},
                          {"P", "6", "frmNVExams"}, {"4", "", "frmSpecificFormat"}};
    for (const Case& c : cases)
        EXPECT_EQ(DispatchWindow(QLatin1String(c.formType), QLatin1String(c.valueType), 0), QLatin1String(c.window))
            << c.formType << "/" << c.valueType;

    for (const auto& [request, name] : {std::pair{"LAB-0604", "frmNVExams"}, std::pair{"LAB-0608", "frmSpecificFormat"}}) {
        SCOPED_TRACE(name);
        loadRequest(QLatin1String(request));
        ScriptedUser user;
        // Starts at a count no grid can give, so a handler that never ran fails the comparison
        // below.
        int lines = -1;
        // Has to be registered before OpenResultWindow(), because it acts while that window is
        // open.
        user.onModal(QLatin1String(name), [&](Form& f) {
            // frmNVExams has a single grid, addressed with index -1; frmSpecificFormat has two,
            // and 0 picks the first. The heading row is taken off, which leaves 1 line for
            // LAB-0604 and 3 for LAB-0608.
            lines = f.Control<qm::family::Quindle>(QStringLiteral("Quindle"), name == QLatin1String("frmNVExams") ? -1 : 0).Rows() - 1;
            ScriptedUser::click(f, QStringLiteral("cmdExam"));
        });
        modMain::OpenResultWindow(QLatin1String(name), 0, 0);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_EQ(lines, name == QLatin1String("frmNVExams") ? 1 : 3);
    }
}

TEST_F(PicturesTest, EachWindowWithALoadedRequest)
{
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002"));
    enter(grid(), 1, QStringLiteral("141"));
    enter(grid(), 2, QStringLiteral("0.42"));
    window->Control<TextBox>("txtAccNum").setText(QStringLiteral("S26-0002"));
    savePicture(QStringLiteral("frmNVExams-LAB-0002"));

    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
    enter(grid(), 1, QStringLiteral("5.8"));
    savePicture(QStringLiteral("frmNVExams-LAB-0604"));

    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0603"));
    savePicture(QStringLiteral("frmNVExams-LAB-0603"));

    open(QStringLiteral("frmSpecificFormat"), QStringLiteral("LAB-0608"));
    enter(grid(0), 1, QStringLiteral("NORMOCYTIC, NORMOCHROMIC"));
    savePicture(QStringLiteral("frmSpecificFormat-LAB-0608"));
    // The second grid sits on the other tab, so it needs its own picture after the switch.
    window->Control<SSTab>("SSTab1").setTab(1);
    savePicture(QStringLiteral("frmSpecificFormat-LAB-0608-column2"));
}

TEST_F(PicturesTest, TheReportOfASavedRequest)
{
    exec(QStringLiteral("DELETE FROM tbLabResultSignatory"));
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002"));
    enter(grid(), 1, QStringLiteral("98"));
    enter(grid(), 2, QStringLiteral("0.41"));
    enter(grid(), 3, QStringLiteral("7.2"));
    window->Control<TextBox>("txtAccNum").setText(QStringLiteral("S26-0002"));
    ScriptedUser user;
    // The answers to the dialogs must be in place before Save is clicked.
    signAndPrint(user);
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    // An assertion, because the copy below takes element 0 of this list.
    ASSERT_EQ(printedFiles().size(), 1);
    QDir().mkpath(QStringLiteral(QM_BUILD_DIR "/pictures"));
    const QString copy = QStringLiteral(QM_BUILD_DIR "/pictures/LabPrint_PreFormattedExams-LAB-0002.pdf");
    // QFile::copy() does not overwrite, so a PDF left by an earlier run would make it fail.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QDir(prints.path()).filePath(printedFiles()[0]), copy));
}
