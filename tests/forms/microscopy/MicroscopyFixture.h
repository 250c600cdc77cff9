#pragma once
// The blood gas and urine Wright stain windows on a fresh demo database, opened through
// Show_ResultEntry with a scripted user, the signatories dialog, the reports printed to PDF
// files, and the cut-off tests' fault triggers ('logbook', 'verification', and 'widal/REQUEST'
// for a request's generic result row).
#include "forms/cutoff/CutOffFixture.h"

#include "forms/bloodbank/frmABG.h"
#include "forms/common/ResultButtons.h"
#include "forms/microscopy/frmSemenAnalysis.h"
#include "forms/microscopy/frmSpermCount.h"
#include "forms/microscopy/frmStone.h"
#include "forms/microscopy/frmUrineWright.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "support/Clock.h"

#include <QDateTime>

namespace microscopy::test {

using cutoff::test::CutOffTest;
using qm::family::combo2002;
using qm::forms::DTPicker;
using qm::forms::Form;
using qm::forms::ScriptedUser;
using qm::forms::TextBox;
using qm::rt::Date;

class MicroscopyTest : public CutOffTest {
protected:
    Run abg(const QString& request, const std::function<void(frmABG&)>& work, const QString& button = QString())
    {
        return roadOf<frmABG>(QStringLiteral("frmABG"), request, work, button);
    }
    Run urineWright(const QString& request, const std::function<void(frmUrineWright&)>& work,
                    const QString& button = QString())
    {
        return roadOf<frmUrineWright>(QStringLiteral("frmUrineWright"), request, work, button);
    }

    Run stone(const QString& request, const std::function<void(frmStone&)>& work, const QString& button = QString())
    {
        return roadOf<frmStone>(QStringLiteral("frmStone"), request, work, button);
    }

    Run semen(const QString& request, const std::function<void(frmSemenAnalysis&)>& work,
              const QString& button = QString())
    {
        return roadOf<frmSemenAnalysis>(QStringLiteral("frmSemenAnalysis"), request, work, button);
    }
    // No format code opens the sperm count window: the road names it, as the host's --window does.
    Run spermCount(const QString& request, const std::function<void(frmSpermCount&)>& work,
                   const QString& button = QString())
    {
        openByName = true;
        Run run = roadOf<frmSpermCount>(QStringLiteral("frmSpermCount"), request, work, button);
        openByName = false;
        return run;
    }

    static TextBox& box(Form& w, int index) { return w.Control<TextBox>(QStringLiteral("txtResults"), index); }
    static combo2002& list(Form& w, int index) { return w.Control<combo2002>(QStringLiteral("xCbo"), index); }
    static QStringList entries(combo2002& l)
    {
        QStringList out;
        for (int i = 0; i < l.ListCount(); ++i)
            out << l.List(i);
        return out;
    }
    static bool enabled(Form& w, const char* button) { return w.Control(QLatin1String(button)).isEnabled(); }
    // The saved generic result row's columns, by position.
    QStringList savedRow(const QString& request, const QList<int>& positions)
    {
        QStringList out;
        for (int n : positions)
            out << qm::rt::TextOf(scalar(QStringLiteral("SELECT Result%1 FROM tbLabResultHcodes WHERE RequestNum = ?").arg(n),
                                         {request}));
        return out;
    }
    // The signed medical technologist taken off again: once one has signed, Save is off (Check_Rights).
    void unsign(const QString& request)
    {
        exec(QStringLiteral("UPDATE tbLabResultSignatory SET MedTechID = NULL WHERE RequestNum = ?"), {request});
    }
    // Whether a picker shows the database clock now, to the minute (a minute's turn allowed).
    static bool showsNow(Form& w, const char* picker)
    {
        return qm::test::SecondsFromNow(w.Control<DTPicker>(QLatin1String(picker)).Value()) < 120;
    }
};

} // namespace microscopy::test
