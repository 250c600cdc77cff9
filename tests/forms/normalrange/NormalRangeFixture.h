#pragma once
// The normal-range and ANA panel windows on a fresh demo database, with a trigger that makes the
// result statement of a request fail when tbTestFault names it.
#include "support/ResultWindowTest.h"

#include <QMap>

namespace normalrange::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultNormalRange BEFORE INSERT ON tbLabResultNormalRange
WHEN (SELECT What FROM tbTestFault) = NEW.RequestNum
BEGIN SELECT raise_error('the result was refused'); END;
CREATE TRIGGER trgFaultANAPanel BEFORE INSERT ON tbLabResultANAPanel
WHEN (SELECT What FROM tbTestFault) = NEW.RequestNum
BEGIN SELECT raise_error('the panel was refused'); END;
)";

class WindowTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override { buildWithReports({QString::fromLatin1(kFaultFixture)}); }

    // The window by its name with the host's layout index, its modes and rights.
    Form& open(const QString& name, const QString& request, std::int16_t layout = 0, bool canVerify = true,
               bool clerk = false)
    {
        window.reset();
        RequestContext& c = ctx();
        c.strRequestNum = request;
        c.intResultIndex = layout;
        c.strEmployeeCode = QStringLiteral("E1002");
        c.blnCanVerify = canVerify;
        c.blnClerk = clerk;
        c.strServer = folder;
        c.strUser = QStringLiteral("labuser");
        c.strPassword = entry::test::kPassword;
        EXPECT_TRUE(modMain::Get_PatientInformation(request));
        return showWindow(name);
    }

    // Clicks a saving button with the scripted user signing (or cancelling) and printing; the
    // window closes.
    void saveBy(const QString& button, bool cancel = false)
    {
        ScriptedUser user;
        signAndPrint(user, 0, cancel);
        ASSERT_TRUE(ScriptedUser::click(*window, button));
        ScriptedUser::settle();
        ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
        EXPECT_EQ(user.pendingModals(), 0);
        EXPECT_FALSE(window->isVisible());
    }

    // A fresh start for `request`: nothing saved, no logbook row, no verification, no signatories,
    // nothing printed.
    void forget(const QString& request)
    {
        for (const char* table : {"tbLabResultNormalRange", "tbLabResultANAPanel", "tbLabLogbook", "tbLabVerification",
                                  "tbLabResultSignatory", "tbLabResultHeader"})
            exec(QStringLiteral("DELETE FROM %1 WHERE RequestNum = ?").arg(QLatin1String(table)), {request});
        for (const QString& f : printedFiles())
            QDir(prints.path()).remove(f);
        previewTitle.clear();
    }

    // The saved row of a request, column by column ("Null" for a Null).
    QMap<QString, QString> savedRow(const QString& table, const QString& request)
    {
        QMap<QString, QString> out;
        auto rs = cn().Execute(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = ?").arg(table), {request});
        if (rs->EOF_())
            return out;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const qm::rt::Variant v = rs->Fields(i);
            out.insert(rs->FieldName(i), v.isNull() ? QStringLiteral("Null") : qm::rt::TextOf(v));
        }
        return out;
    }

    // The printed text with its blanks and line breaks squeezed to one blank.
    QString printedLine() const { return printedText().simplified(); }

    QString textOf(const char* control) { return window->Control(QLatin1String(control)).property("Text").toString(); }
    bool shown(const QString& control, int index = -1) { return window->Control(control, index).isVisible(); }
    // The layout frames that are visible.
    QList<int> visibleLayouts()
    {
        QList<int> out;
        for (int i = 0; i < 12; ++i)
            if (shown(QStringLiteral("fraSub"), i))
                out << i;
        return out;
    }
};

} // namespace normalrange::test
