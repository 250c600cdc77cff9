#pragma once
// A client-side recordset: all rows are read when it opens, so RecordCount is known at once,
// the way the windows' client cursors behaved. Fields are found by name without regard to case,
// or by position; a procedure's column order is therefore part of its contract.
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qm::data {

// Whether two field names are the same without regard to case. Field names are ASCII: compared by
// hand as such, anything else as Qt compares it.
bool SameFieldName(QStringView field, QStringView name);
bool SameFieldName(QStringView field, QLatin1StringView name);

class Recordset {
public:
    Recordset() = default; // closed, no rows
    Recordset(QStringList fieldNames, std::vector<rt::VariantList> rows);

    // 1 while open, 0 after Close.
    int State() const { return m_open ? 1 : 0; }
    bool EOF_() const;  // named so because EOF is a macro of <cstdio>
    bool BOF() const;
    int RecordCount() const;
    void MoveNext();    // error 3021 when already at EOF
    void MoveFirst();
    void Close();

    int FieldCount() const;
    QString FieldName(int index) const;    // error 9 outside 0..FieldCount-1
    int FieldIndex(const QString& name) const; // -1 when the recordset has no such field

    // The current row's value; error 3021 at EOF/BOF, 3265 for an unknown field name,
    // 9 for a position outside the fields.
    rt::Variant Fields(const QString& name) const;
    rt::Variant Fields(int index) const;

    // All rows, for controls that bind a whole recordset (the grid) and for tests.
    const std::vector<rt::VariantList>& Rows() const { return m_rows; }
    const QStringList& FieldNames() const { return m_fields; }

private:
    void requireOpen() const;
    void requireRow() const;

    QStringList m_fields;
    std::vector<rt::VariantList> m_rows;
    int m_pos = 0;
    bool m_open = false;
};

} // namespace qm::data
