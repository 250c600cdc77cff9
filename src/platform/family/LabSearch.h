#pragma once
// The searches of the exam search component: for each search type the list it reads, the texts a
// typed filter is matched against, and the properties of the item it hands back. Statements are
// fixed texts; the typed text and the keys only ever travel as bound values.
//
// Keys: types 9, 10 and 28 are scoped to an exam (9: Key2 the exam code, Key3 the request number;
// 10 and 28: Key1 the exam code, Key2 the text typed so far). The other types take the typed text
// in Key1; type 6 returns at once, without a window, when Key1 is exactly one doctor's code.
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace qm::data { class Connection; }

namespace qm::family {

struct SearchColumn {
    QString property;  // the item's property, and the statement's column alias
    QString heading;   // the grid's heading; empty: the column is not shown
    int width = 1500;  // twips
};

struct SearchDefinition {
    int type = 0;
    QString caption;            // the window's caption
    QString keyProperty;        // the property that is empty when nothing was picked
    std::vector<SearchColumn> columns;
    QString from;               // "SELECT <columns> FROM ..." without WHERE
    QStringList matchColumns;   // SQL expressions the typed text is looked for in
    QString scopeCondition;     // "LabExamID = ?" for a search scoped to an exam, else empty
    QString orderBy;
    // Fills properties made from others (the doctor's display name).
    std::function<void(QStringList& values)> complete;

    QStringList properties() const;
    int indexOf(const QString& property) const;
};

// The definition of `searchType`; error 5 for a type the component does not search.
const SearchDefinition& searchDefinition(int searchType);
bool isSearchType(int searchType);

// The keys of one call split into what the search is scoped to and the text typed so far.
struct SearchKeys {
    QString scope;  // the exam code of a scoped search
    QString text;   // the filter the window starts with
};
SearchKeys searchKeys(int searchType, const QString& Key1, const QString& Key2, const QString& Key3);

// "%" + text + "%" with the text's own "%", "_" and "\" taken literally (ESCAPE '\').
QString likePattern(const QString& text);

// The rows matching `text` (all rows when it is empty), each as the item's property values in
// the order of the definition's columns.
std::vector<QStringList> findRows(data::Connection& cn, const SearchDefinition& def, const QString& scope,
                                  const QString& text);

// The doctor whose code is exactly `code`, or an empty list.
QStringList findDoctor(data::Connection& cn, const QString& code);

} // namespace qm::family
