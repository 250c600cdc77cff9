/*
 * Fills combo lists from a stored procedure. Bind_PickLists walks a control array, empties each
 * element where asked, and hands it to Bind_PickList, which sets the connection before the two
 * loads that use it.
 */
#include "forms/common/PickLists.h"

#include "entry/modMain.h"
#include "platform/family/combo2002.h"
#include "platform/forms/ControlArray.h"

using namespace qm;

void Bind_PickLists(forms::Form& frm, const QString& procedure, const PickListArray& lists)
{
    const bool clear = lists.clearUnlessExam106 && modMain::ctx().strExamCode != QLatin1String("106");
    forms::ControlArray<family::combo2002> elements(frm, QLatin1String(lists.array));
    for (family::combo2002* list : elements.items()) {
        if (clear)
            list->setSelectedText(QString());
        // Without a listNumber function the element with index 4 loads list "4"; with one, it
        // loads whatever that returns for 4.
        Bind_PickList(*list, procedure,
                      QString::number(lists.listNumber ? lists.listNumber(list->Index()) : list->Index()));
    }
}

void Bind_PickList(family::combo2002& list, const QString& procedure, const QString& listNumber)
{
    list.Set_Connection(&modMain::cnLab(), QStringLiteral("LABORATORY"));
    list.Load_List(procedure, QStringLiteral("0"), listNumber);
    list.Load_List2(procedure, QStringLiteral("1"), listNumber);
}
