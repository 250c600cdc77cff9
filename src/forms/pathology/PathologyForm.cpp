/*
 * Runs the doctor boxes and the conforming pathologist of the pathology windows, finding controls
 * by name so that one set of handlers fits windows with different boxes. Codes entered or browsed
 * go through Search_Doctor, and a hit fills the code and name boxes. Ticking the conforme box
 * opens a modal search, whereas loading a stored conforme sets the same box under mLoadingConforme
 * so that the search stays shut. Loading and saving the conforme both use the request number of
 * the shared request context.
 */
#include "forms/pathology/PathologyForm.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmSearchPatho.h"
#include "entry/FormHelpers.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeError.h"

using namespace qm;
using forms::CheckBox;
using forms::TextBox;

QString PathologyForm::Conforme_DisplayName(const rt::Variant& FirstName, const rt::Variant& Middlename,
                                            const rt::Variant& LastName)
{
    QString name = rt::TextOf(FirstName);
    // Only a Null last name drops the middle group. Ana, Maria, Cruz gives "Ana M. Cruz, M.D.";
    // with a Null last name it is "Ana, M.D."; an empty middle name still leaves its point, as in
    // "Ana . Cruz, M.D.".
    if (!rt::IsNull(LastName))
        name += QStringLiteral(" ") + rt::Trim(rt::TextOf(Middlename)).left(1) + QStringLiteral(". ") + rt::TextOf(LastName);
    return name + QStringLiteral(", M.D.");
}

int PathologyForm::CheckValue(const rt::Variant& stored)
{
    const QString text = rt::Trim(rt::TextOf(stored));
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value == forms::vbUnchecked)
        return forms::vbUnchecked;
    // A number that is neither zero nor the grayed value counts as checked, so a stored -1 or 7
    // ticks the box. Blanks around the number were trimmed above and do no harm.
    return value == forms::vbGrayed ? forms::vbGrayed : forms::vbChecked;
}

void PathologyForm::Setup_Doctors()
{
    // The handlers keep the action by value, because they run long after this method and its local
    // lambdas are gone.
    const auto onEnter = [this](const QString& box, std::function<void()> action) {
        if (!HasControl(box))
            return;
        Control<TextBox>(box).KeyDown = [action](int& KeyCode, int) {
            if (KeyCode == forms::vbKeyReturn)
                action();
        };
    };
    const auto onClick = [this](const QString& button, std::function<void()> action) {
        if (HasControl(button))
            Control<forms::CommandButton>(button).Click = action;
    };
    // The reader's lookup does not move the focus itself, so the tab is sent here, after an
    // invalid code as well. The physician and resident lookups send their own tab, and only after
    // a hit.
    onEnter(QStringLiteral("txtDoctorID"), [this] {
        Lookup_Reader(Control<TextBox>(QStringLiteral("txtDoctorID")).Text());
        SendTab();
    });
    onEnter(QStringLiteral("txtPhysicianID"), [this] { Lookup_Physician(Control<TextBox>(QStringLiteral("txtPhysicianID")).Text()); });
    onEnter(QStringLiteral("txtResidentId"), [this] { Lookup_Resident(Control<TextBox>(QStringLiteral("txtResidentId")).Text()); });
    onClick(QStringLiteral("cmdBrowseDoctor"), [this] { Lookup_Reader(QString()); });
    onClick(QStringLiteral("cmdPhysician"), [this] { Lookup_Physician(QString()); });
    // The resident's button searches with the code already in the box, while the other two buttons
    // pass an empty code.
    onClick(QStringLiteral("cmdResident"), [this] { Lookup_Resident(Control<TextBox>(QStringLiteral("txtResidentId")).Text()); });
    // Names are normally filled by a lookup, so their boxes start disabled and locked.
    // Lookup_Doctor opens the physician's or resident's name again when the code is "0".
    for (const char* name : {"txtDoctorName", "txtPhysician", "txtResidentName"}) {
        if (!HasControl(QLatin1String(name)))
            continue;
        TextBox& box = Control<TextBox>(QLatin1String(name));
        box.setEnabled(false);
        box.setLocked(true);
    }
    if (HasControl(QStringLiteral("txtPhysician")))
        Control<TextBox>(QStringLiteral("txtPhysician")).GotFocus = [] { modMain::Select_Text(); };
    // This test also stands for txtPathologist: a window with chkConforme must have that box too.
    // The name stays hidden until a conforme is chosen or loaded.
    if (HasControl(QStringLiteral("chkConforme"))) {
        TextBox& name = Control<TextBox>(QStringLiteral("txtPathologist"));
        name.setLocked(true);
        name.setVisible(false);
        Control<CheckBox>(QStringLiteral("chkConforme")).Click = [this] { chkConforme_Click(); };
    }
}

void PathologyForm::Fill_DoctorsFromRequest()
{
    const RequestContext& c = modMain::ctx();
    const struct {
        const char* code;
        const char* name;
        QString id, doctor;
    } boxes[] = {{"txtDoctorID", "txtDoctorName", c.strReaderID, c.strReader},
                 {"txtPhysicianID", "txtPhysician", c.strPhysicianID, c.strPhysician},
                 {"txtResidentId", "txtResidentName", c.strResidentID, c.strResident}};
    for (const auto& b : boxes) {
        if (!HasControl(QLatin1String(b.code)))
            continue;
        Control<TextBox>(QLatin1String(b.code)).setText(b.id);
        // The code is read back from the box after it was set. When it is empty, the name box is
        // left as it was rather than cleared.
        if (!Control<TextBox>(QLatin1String(b.code)).Text().isEmpty())
            Control<TextBox>(QLatin1String(b.name)).setText(b.doctor);
    }
}

std::pair<QString, QString> PathologyForm::Search_Doctor(const QString& Code)
{
    // The search object must already be set up; without it the lookup raises an error instead of
    // reporting an invalid doctor.
    QObject* search = modMain::objLabExams();
    if (!search)
        rt::raise(rt::errObjectNotSet);
    QObject* item = nullptr;
    // The method is called by name, so its signature must match these argument types; if the call
    // fails, item stays null and the result looks like a search without a choice. The direct
    // connection runs it in this thread before the next line, which the return value depends on.
    QMetaObject::invokeMethod(search, "showSearchForm", Qt::DirectConnection, Q_RETURN_ARG(QObject*, item),
                              Q_ARG(int, 6), Q_ARG(QString, Code), Q_ARG(QString, QStringLiteral("A")), Q_ARG(QString, QString()));
    if (!item)
        return {};
    return {item->property("DoctorID").toString(), item->property("Doctor").toString()};
}

void PathologyForm::Lookup_Reader(QString Code)
{
    const auto [id, doctor] = Search_Doctor(Code);
    // An empty id covers both a search that found nothing and one that was closed without a
    // choice. The boxes then keep their former contents.
    if (id.isEmpty()) {
        forms::MsgBox(QStringLiteral("Invalid Doctor!"), forms::vbExclamation, QStringLiteral("Invalid Code"));
        return;
    }
    Control<TextBox>(QStringLiteral("txtDoctorID")).setText(id);
    Control<TextBox>(QStringLiteral("txtDoctorName")).setText(doctor);
}

void PathologyForm::Lookup_Doctor(const QString& codeBox, const QString& nameBox, QString Code)
{
    TextBox& name = Control<TextBox>(nameBox);
    // "0" is a doctor without a code: the name is typed by hand.
    if (Control<TextBox>(codeBox).Text() == QLatin1String("0")) {
        name.setEnabled(true);
        name.setLocked(false);
        if (name.isVisible())
            name.setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto [id, doctor] = Search_Doctor(Code);
    if (id.isEmpty()) {
        forms::MsgBox(QStringLiteral("Invalid Doctor!"), forms::vbExclamation, QStringLiteral("Invalid Code"));
        return;
    }
    Control<TextBox>(codeBox).setText(id);
    name.setText(doctor);
    // The tab is sent only after a hit; an invalid code returns earlier and leaves the focus for
    // another try.
    SendTab();
}

void PathologyForm::chkConforme_Click()
{
    CheckBox& box = Control<CheckBox>(QStringLiteral("chkConforme"));
    TextBox& name = Control<TextBox>(QStringLiteral("txtPathologist"));
    // Every value but checked, the grayed one included, clears and hides the name. This comes
    // before the loading test, so Show_StoredConforme has to set the name after the box.
    if (box.Value() != forms::vbChecked) {
        name.setText(QString());
        name.setVisible(false);
        return;
    }
    // During a load the value comes from storage, and a search window must not open for it.
    if (mLoadingConforme)
        return;
    frmSearchPatho& search = SharedSearchPatho();
    search.setIsPathologist(true);
    search.setSearchText(QString());
    search.ShowModal();
    mConformeCode = search.Chosen() ? rt::Trim(search.ResultCode()) : QString();
    // Without a chosen code the tick is taken back, so the box does not claim a conforme that
    // nobody selected.
    if (mConformeCode.isEmpty()) {
        box.setValue(forms::vbUnchecked);
        return;
    }
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetConformeDoctor"), {mConformeCode});
    if (!rs->EOF_()) {
        name.setText(Conforme_DisplayName(rs->Fields(QStringLiteral("FirstName")), rs->Fields(QStringLiteral("Middlename")),
                                          rs->Fields(QStringLiteral("LastName"))));
        name.setVisible(true);
    }
    rs->Close();
}

void PathologyForm::Show_StoredConforme(const rt::Variant& Conforme, const rt::Variant& ConPathologist)
{
    CheckBox& box = Control<CheckBox>(QStringLiteral("chkConforme"));
    TextBox& name = Control<TextBox>(QStringLiteral("txtPathologist"));
    const int value = CheckValue(Conforme);
    // No loading flag is needed on this path, since an unchecked value cannot reach the search in
    // chkConforme_Click.
    if (value == forms::vbUnchecked) {
        box.setValue(forms::vbUnchecked);
        name.setText(QString());
        name.setVisible(false);
        return;
    }
    // The flag must be up before the value changes, because the change can run the click handler.
    // Name and visibility follow the value: for a grayed box that handler would otherwise wipe
    // them. The flag is lowered last so that later clicks by the user search again.
    mLoadingConforme = true;
    box.setValue(value);
    name.setText(rt::TextOf(ConPathologist));
    name.setVisible(true);
    mLoadingConforme = false;
}

void PathologyForm::Show_StoredSignature(const rt::Variant& Signature)
{
    Control<CheckBox>(QStringLiteral("chkScannedSignature")).setValue(CheckValue(Signature));
}

void PathologyForm::Load_Conforme()
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_Get_Conforme"), {modMain::ctx().strRequestNum});
    if (rs->EOF_()) {
        // A request without a stored row goes through the same methods with Null, which clears the
        // boxes of whatever an earlier request left there.
        Show_StoredConforme(rt::Variant(), rt::Variant());
        Show_StoredSignature(rt::Variant());
    } else {
        Show_StoredConforme(rs->Fields(QStringLiteral("Conforme")), rs->Fields(QStringLiteral("ConPathologist")));
        Show_StoredSignature(rs->Fields(QStringLiteral("Signature")));
    }
    rs->Close();
}

// The value is saved as the text of its number, "0" for clear, "1" for checked and "2" for grayed,
// which CheckValue turns back on loading.
QString PathologyForm::ConformeValue() { return QString::number(Control<CheckBox>(QStringLiteral("chkConforme")).Value()); }
QString PathologyForm::SignatureValue() { return QString::number(Control<CheckBox>(QStringLiteral("chkScannedSignature")).Value()); }
QString PathologyForm::PathologistName() { return Control<TextBox>(QStringLiteral("txtPathologist")).Text(); }

void PathologyForm::Save_Conforme()
{
    // The four values go by position. The pathologist is saved as the name shown; mConformeCode is
    // not passed.
    modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_Conforme"),
                                   {modMain::ctx().strRequestNum, ConformeValue(), SignatureValue(), PathologistName()});
}
