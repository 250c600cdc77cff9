#pragma once
// The database-bound pick lists of a window (platform/family/combo2002.h), bound at load: each
// element of the array, in index order, first cleared where the rule says so, then handed the
// component's connection on LABORATORY, then loaded with Load_List and Load_List2 of the
// window's procedure and the element's list number.
//
//   Bind_PickLists(*this, QStringLiteral("Lab_Load_UrinalysisValues"), {.array = "xCbo"});
#include <QString>

namespace qm::forms { class Form; }
namespace qm::family { class combo2002; }

struct PickListArray {
    const char* array = nullptr;          // "xCbo", "cboChem"
    int (*listNumber)(int index) = nullptr; // none: the element's index
    bool clearUnlessExam106 = false;        // the design text is cleared unless the exam code is "106"
};

void Bind_PickLists(qm::forms::Form& frm, const QString& procedure, const PickListArray& lists);

// One list that is no array element (the crossmatching window's two), bound the same way.
void Bind_PickList(qm::family::combo2002& list, const QString& procedure, const QString& listNumber);
