// Every registered window, opened on each demo request that reaches it (the dialogs on their own),
// has a title of its own, and every caption it shows on each of its tab pages fits its control at
// the windows' font (support/Captions.h).
#include "support/Captions.h"
#include "support/ResultWindowTest.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmListMedTech.h"
#include "dialogs/frmMedTech.h"
#include "dialogs/frmSearchPatho.h"
#include "entry/Dispatch.h"
#include "forms/microscopy/frmUrinalysisRefRange.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/DialogFont.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"

#include <map>

namespace {

using qm::forms::Form;
using qm::forms::ScriptedUser;
using forms_support::test::CaptionFaults;

void closeWindow(Form& f)
{
    for (const char* exit : {"cmdExam_1", "cmdExam", "cmdClose", "cmdCancel"})
        if (f.HasControl(QLatin1String(exit)) && f.Control(QLatin1String(exit)).isVisible() &&
            f.Control(QLatin1String(exit)).isEnabled() && ScriptedUser::click(f, QLatin1String(exit)) && !f.IsLoaded())
            return;
    if (f.IsLoaded())
        f.Unload();
}

struct DemoOpening {
    QString request;
    int resultIndex = 0;
    QString windowName; // opened by name where no format code opens the window
};

class CaptionsTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override { buildSignedIn({}); }

    // The window each demo request opens in, as the host's demo list opens it.
    std::map<QString, std::vector<DemoOpening>> demoOpenings()
    {
        std::map<QString, std::vector<DemoOpening>> out;
        auto rs = cn().Execute(QStringLiteral(
            "SELECT r.RequestNum, e.FormType, e.ValueType, h.ResultIndex, h.WindowName FROM tbLabRequest r "
            "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
            "LEFT JOIN tbHostDemoRequest h ON h.RequestNum = r.RequestNum ORDER BY r.RequestNum"));
        for (; !rs->EOF_(); rs->MoveNext()) {
            DemoOpening o{qm::rt::TextOf(rs->Fields(0))};
            if (!rs->Fields(3).isNull())
                o.resultIndex = qm::rt::CInt(rs->Fields(3));
            o.windowName = qm::rt::TextOf(rs->Fields(4));
            const QString window = o.windowName.isEmpty()
                                       ? DispatchWindow(qm::rt::TextOf(rs->Fields(1)), qm::rt::TextOf(rs->Fields(2)), o.resultIndex)
                                       : o.windowName;
            out[window.toLower()].push_back(o);
        }
        rs->Close();
        return out;
    }

    // Every window that the opening shows, by name, with what does not fit in it.
    std::map<QString, QStringList> open(const DemoOpening& o)
    {
        std::map<QString, QStringList> seen;
        ScriptedUser user;
        std::function<void(Form&)> look = [&](Form& f) {
            seen[f.Name()] += CaptionFaults(f);
            if (f.Name() == QLatin1String("frmBethesda")) {
                // The chooser shows the chosen window over itself, and closes when that closes.
                user.onModal(look);
                ScriptedUser::click(f, QStringLiteral("cmdUse"));
                return;
            }
            closeWindow(f);
        };
        user.onModal(look);
        if (!o.windowName.isEmpty())
            entry->Show_ResultWindow(o.request, o.windowName);
        else
            entry->Show_ResultEntry(o.request, o.resultIndex);
        for (const QString& f : user.failures())
            seen[QStringLiteral("(scripted user)")] << f;
        return seen;
    }

    // A dialog as it shows over the first demo request; the preview with a report open.
    void checkDialog(Form& dialog, QStringList& faults)
    {
        modMain::Get_PatientInformation(QStringLiteral("LAB-0001"));
        if (dialog.Name() == QLatin1String("frmReportViewer"))
            modMain::Open_Report(QStringLiteral("\\GramStain.rpt"), QStringLiteral("LABORATORY"),
                                 {ctx().strAddress, QStringLiteral("LAB-0001")});
        dialog.Show();
        for (const QString& f : CaptionFaults(dialog))
            faults << QStringLiteral("%1: %2").arg(dialog.Name(), f);
        closeWindow(dialog);
        dialog.Unload();
    }
};

TEST_F(CaptionsTest, EveryWindowHasATitleAndItsCaptionsFitAtTheWindowsFont)
{
    ASSERT_TRUE(qm::forms::HasDialogFont())
        << "the windows' font \"" << qm::forms::kDialogFontFamily << "\" is missing: run scripts/install-deps";
    const auto openings = demoOpenings();
    QStringList faults;
    QStringList checked;
    QStringList unreached;
    for (const QString& name : qm::com::RegisteredNames()) {
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        auto* form = qobject_cast<Form*>(object.get());
        if (!form)
            continue;
        const bool resultWindow = form->metaObject()->indexOfMethod("Fill_Results()") >= 0;
        const auto it = openings.find(name.toLower());
        if (!resultWindow) {
            // A dialog: as it loads over the first demo request.
            checkDialog(*form, faults);
            continue;
        }
        object.reset();
        if (it == openings.end()) {
            unreached << name;
            continue;
        }
        for (const DemoOpening& o : it->second)
            for (const auto& [window, found] : open(o)) {
                checked << window;
                for (const QString& f : found)
                    faults << QStringLiteral("%1 (%2): %3").arg(window, o.request, f);
            }
    }
    // The dialogs that the component keeps one of, and those a window makes for itself.
    checkDialog(SharedMedTech(), faults);
    checkDialog(SharedListMedTech(), faults);
    checkDialog(SharedSearchPatho(), faults);
    frmUrinalysisRefRange ranges;
    checkDialog(ranges, faults);
    for (const QString& name : unreached)
        if (!checked.contains(name, Qt::CaseInsensitive))
            faults << name + QStringLiteral(": no demo request opens it");
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The checks themselves: each kind of caption is caught one pixel short of the width it needs,
// and passes at that width, which holds at least the text.
class CaptionWindow : public Form {
public:
    CaptionWindow()
    {
        setObjectName(QStringLiteral("frmCaptions"));
        setWindowTitle(QStringLiteral("Captions"));
    }
};

TEST(CaptionChecks, EachKindIsCaughtOnePixelShortOfItsText)
{
    const QString caption = QStringLiteral("Verify, Save && &Print");
    const QString shown = QStringLiteral("Verify, Save & Print");
    struct Kind {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        QString text; // what the control must hold at least
    };
    const std::vector<Kind> kinds = {
        {"label", [&](QWidget* p) { auto* l = new qm::forms::Label(p); l->setCaption(caption); return l; }, shown},
        {"button", [&](QWidget* p) { auto* b = new qm::forms::CommandButton(p); b->setCaption(caption); return b; }, shown},
        {"check box", [&](QWidget* p) { auto* c = new qm::forms::CheckBox(p); c->setCaption(caption); return c; }, shown},
        {"option", [&](QWidget* p) { auto* o = new qm::forms::OptionButton(p); o->setCaption(caption); return o; }, shown},
        {"frame", [&](QWidget* p) { auto* f = new qm::forms::Frame(p); f->setCaption(caption); return f; }, shown},
        {"picker",
         [](QWidget* p) {
             auto* d = new qm::forms::DTPicker(p);
             d->setValue(qm::rt::Date::fromParts(2026, 12, 28, 4, 6, 0));
             return d;
         },
         QStringLiteral("12/28/2026")},
        {"tabs",
         [](QWidget* p) {
             auto* t = new qm::forms::SSTab(p);
             t->setTabs(3);
             for (const auto& [i, c] : {std::pair{0, "&Results"}, {1, "&List of Antibiotics"}, {2, "Re&marks"}})
                 t->setTabCaption(i, QLatin1String(c));
             return t;
         },
         QStringLiteral("ResultsList of AntibioticsRemarks")},
    };
    for (const Kind& k : kinds) {
        CaptionWindow window;
        window.EnsureLoaded();
        QWidget* control = k.make(&window);
        window.resize(600, 100);
        window.show();
        int least = 0;
        for (int width = 1; width <= 500 && !least; ++width) {
            control->setGeometry(10, 10, width, 40);
            if (CaptionFaults(window).isEmpty())
                least = width;
        }
        ASSERT_GT(least, 0) << k.name;
        EXPECT_GE(least, control->fontMetrics().horizontalAdvance(k.text)) << k.name;
        control->setGeometry(10, 10, least - 1, 40);
        EXPECT_FALSE(CaptionFaults(window).isEmpty()) << k.name;
    }
}

} // namespace
