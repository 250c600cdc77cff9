#pragma once
// The shared dialogs on the demo database: a fresh database folder and the entry class on it
// (EntryFixture.h), the shared dialogs made anew for each test, a scripted user, and helpers to
// read a request's recorded signatories back.
#include "entry/EntryFixture.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmListMedTech.h"
#include "dialogs/frmMedTech.h"
#include "dialogs/frmSearchPatho.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dialogs::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

// What tbLabResultSignatory holds for a request ("<none>" when it has no row).
struct Signatory {
    QString medTechID, verifyID, pathologist;
    bool signedDate = false, verifiedDate = false;
    bool operator==(const Signatory&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Signatory& s)
{
    return os << "{" << s.medTechID.toStdString() << ", " << s.verifyID.toStdString() << ", "
              << s.pathologist.toStdString() << ", signed " << s.signedDate << ", verified " << s.verifiedDate << "}";
}

class DialogTest : public entry::test::EntryTest {
protected:
    // Fixture scripts run after the demo data.
    virtual QStringList fixtures() const { return {}; }

    void SetUp() override
    {
        build(fixtures());
        ReleaseSharedDialogs();
        ctx().strCompany = QStringLiteral("QUENMOOR GENERAL HOSPITAL");
    }
    void TearDown() override
    {
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(QStringLiteral("; ")).toStdString();
        ReleaseSharedDialogs();
        EntryTest::TearDown();
    }

    // The request being worked on and the signed-in employee, as the entry class leaves them.
    void working(const QString& request, const QString& employee, bool verifyMode = false)
    {
        ctx().strRequestNum = request;
        ctx().strEmployeeCode = employee;
        ctx().blnVerifyMode = verifyMode;
    }

    Signatory signatory(const QString& request)
    {
        auto rs = cn().Execute(QStringLiteral("SELECT MedTechID, VerifyID, Pathologist, SignedDate, VerifiedDate "
                                              "FROM tbLabResultSignatory WHERE RequestNum = ?"),
                               {request});
        if (rs->RecordCount() == 0)
            return {QStringLiteral("<none>"), {}, {}};
        using qm::rt::TextOf;
        return {TextOf(rs->Fields(0)), TextOf(rs->Fields(1)), TextOf(rs->Fields(2)), !rs->Fields(3).isNull(),
                !rs->Fields(4).isNull()};
    }

    static QString text(Form& f, const char* box) { return f.Control<qm::forms::TextBox>(QString::fromLatin1(box)).Text(); }
    static void setText(Form& f, const char* box, const QString& t)
    {
        f.Control<qm::forms::TextBox>(QString::fromLatin1(box)).setText(t);
    }
    // The user works in `f`: it is the active window (again, after a modal window it opened).
    static void activate(Form& f) { QApplication::setActiveWindow(&f); }
    // The scripted user's next modal window.
    void expect(const QString& name, std::function<void(Form&)> action)
    {
        user.onModal(name, [action = std::move(action)](Form& f) {
            activate(f);
            action(f);
        });
    }
    static bool clickIn(Form& f, const QString& name, int index = -1)
    {
        activate(f);
        return ScriptedUser::click(f, name, index);
    }
    // Gives the control the focus and presses Enter in it, as the user does after typing.
    static void enterIn(Form& f, const char* control)
    {
        activate(f);
        ASSERT_TRUE(ScriptedUser::type(f, QString::fromLatin1(control), QString()));
        QTest::keyClick(&f.Control(QString::fromLatin1(control)), Qt::Key_Return);
        activate(f);
    }
    // Puts the grid's current row on `row` and presses Enter on it.
    static void chooseRow(Form& f, const char* grid, int row)
    {
        f.Control<qm::forms::FlexGrid>(QString::fromLatin1(grid)).setRow(row);
        enterIn(f, grid);
    }
    // The grid's column as listed under its heading row.
    static QStringList column(Form& f, const char* grid, int col)
    {
        auto& g = f.Control<qm::forms::FlexGrid>(QString::fromLatin1(grid));
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }

    ScriptedUser user;
};

} // namespace dialogs::test
