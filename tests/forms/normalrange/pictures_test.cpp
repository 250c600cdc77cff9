// The entry opens both windows by their format codes; and pictures of three normal-range layouts
// and of the ANA panel with results typed, written to the build folder (pictures/) for a person
// to look at.
#include "NormalRangeFixture.h"

#include "entry/ResultWindow.h"
#include "platform/forms/TextBox.h"

using namespace normalrange::test;
using namespace qm::forms;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PicturesTest : public WindowTest {};

} // namespace

// Goes through the entry object and not through open, so the choice of the window from the request
// is tested as well.
TEST_F(PicturesTest, TheEntryOpensEachWindowForItsRequest)
{
    for (const auto& [request, name] : {std::pair{"LAB-1708", "frmNormalRange"}, std::pair{"LAB-1721", "frmANAPanel"}}) {
        SCOPED_TRACE(name);
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        ScriptedUser user;
        QString opened, seen;
        // The handler has to be in place before the call below, because the window is modal and
        // can only be read and closed from inside it.
        user.onModal([&](Form& f) {
            opened = f.objectName();
            // Box 29 is the TSH box of the saved thyroid layout and box 1 the result of the ANA
            // panel. Their values show that the window was loaded with its request and not merely
            // opened.
            seen = f.Control<TextBox>(QStringLiteral("txtResult"), name == QLatin1String("frmNormalRange") ? 29 : 1).Text();
            // Leaves the window, so that the modal call can return.
            ScriptedUser::click(f, QStringLiteral("cmdExam"));
        });
        // The method is called by name, so a changed name or argument type fails at run time and
        // not when compiling.
        QMetaObject::invokeMethod(entry.get(), "Show_ResultEntry", Q_ARG(QString, QLatin1String(request)), Q_ARG(int, 0),
                                  Q_ARG(int, 2350), Q_ARG(QVariant, QVariant(100)));
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_EQ(opened, QLatin1String(name));
        EXPECT_EQ(seen, name == QLatin1String("frmNormalRange") ? "2.3" : "POSITIVE");
    }
}

// Makes no comparison of its own; a person judges the pictures.
TEST_F(PicturesTest, ThreeLayoutsAndTheANAPanel)
{
    open(QStringLiteral("frmNormalRange"), QStringLiteral("LAB-1712"), 0);
    window->Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1712"));
    window->Control<TextBox>(QStringLiteral("txtResult_1")).setText(QStringLiteral("13.2"));
    window->Control<TextBox>(QStringLiteral("txtResult_4")).setText(QStringLiteral("1.02"));
    savePicture(QStringLiteral("frmNormalRange-layout0"));

    // The index passed is 0, but the saved row decides, which is why the picture is named after
    // layout 8. The same holds for LAB-1709 and layout 9 below.
    open(QStringLiteral("frmNormalRange"), QStringLiteral("LAB-1708"), 0);
    savePicture(QStringLiteral("frmNormalRange-layout8"));

    open(QStringLiteral("frmNormalRange"), QStringLiteral("LAB-1709"), 0);
    // Puts the result straight into the box; nothing is saved before the picture is taken.
    window->Control<TextBox>(QStringLiteral("txtResult_38")).setText(QStringLiteral("6.1"));
    savePicture(QStringLiteral("frmNormalRange-layout9"));

    open(QStringLiteral("frmANAPanel"), QStringLiteral("LAB-1721"));
    savePicture(QStringLiteral("frmANAPanel-LAB-1721"));
}
