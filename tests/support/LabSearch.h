#pragma once
// The exam search (frmLabSearch) as a scripted user works it: the next search picks the row
// holding a text, or is closed without a pick, and notes what it was opened with.
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"

#include <QStringList>

namespace forms_support::test {

// `text` null: the search is closed without a pick.
inline void PickInSearch(qm::forms::ScriptedUser& user, QStringList& searched, const char* text)
{
    using qm::forms::Form;
    user.onModal(QStringLiteral("frmLabSearch"), [&searched, text](Form& f) {
        searched << f.Control<qm::forms::TextBox>(QStringLiteral("txtSearch")).Text();
        if (!text) {
            f.Unload();
            return;
        }
        auto& g = f.Control<qm::forms::FlexGrid>(QStringLiteral("grdResults"));
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (g.TextMatrix(r, c) == QLatin1String(text))
                    g.setRow(r);
        qm::forms::ScriptedUser::click(f, QStringLiteral("cmdOK"));
    });
}

} // namespace forms_support::test
