/*
 * Holds a query's rows in memory and walks them with one position, m_pos, running from 0 to the
 * row count, where the count itself means EOF. Moves and value reads first pass requireOpen or
 * requireRow, which raise an error rather than return a status. A read by name is turned into a
 * position and continues as a read by position.
 */
#include "platform/data/Recordset.h"

#include "platform/runtime/RuntimeError.h"

namespace qm::data {

Recordset::Recordset(QStringList fieldNames, std::vector<rt::VariantList> rows)
    : m_fields(std::move(fieldNames)), m_rows(std::move(rows)), m_open(true)
{
}

void Recordset::requireOpen() const
{
    if (!m_open)
        rt::raise(rt::errDatabase, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Recordset::requireRow() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= static_cast<int>(m_rows.size()))
        rt::raise(rt::errNoCurrentRecord);
}

bool Recordset::EOF_() const
{
    requireOpen();
    return m_pos >= static_cast<int>(m_rows.size());
}

bool Recordset::BOF() const
{
    requireOpen();
    // No move takes m_pos below 0, so this is true just for an empty recordset, which is at BOF
    // and EOF together.
    return m_rows.empty() || m_pos < 0;
}

int Recordset::RecordCount() const
{
    requireOpen();
    return static_cast<int>(m_rows.size());
}

void Recordset::MoveNext()
{
    // Checked before the step, so with 3 rows m_pos stops at 3.
    requireRow();
    ++m_pos;
}

void Recordset::MoveFirst()
{
    requireOpen();
    m_pos = 0;
}

void Recordset::Close()
{
    requireOpen();
    m_open = false;
    m_rows.clear();
    m_pos = 0;
}

int Recordset::FieldCount() const
{
    requireOpen();
    return static_cast<int>(m_fields.size());
}

QString Recordset::FieldName(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_fields.size())
        rt::raise(rt::errSubscript);
    return m_fields[index];
}

namespace {

template <typename Name>
bool sameFieldName(QStringView field, Name name)
{
    if (field.size() != name.size())
        return false;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t a = field[i].unicode();
        const char16_t b = QChar(name[i]).unicode();
        if (a == b)
            continue;
        if (a >= 0x80 || b >= 0x80)
            return field.compare(name, Qt::CaseInsensitive) == 0;
        // Setting bit 0x20 folds A-Z onto a-z; the range test rejects other pairs that differ in
        // that bit, such as '@' (0x40) and '`' (0x60).
        if ((a | 0x20) != (b | 0x20) || (a | 0x20) < 'a' || (a | 0x20) > 'z')
            return false;
    }
    return true;
}

} // namespace

bool SameFieldName(QStringView field, QStringView name) { return sameFieldName(field, name); }
bool SameFieldName(QStringView field, QLatin1StringView name) { return sameFieldName(field, name); }

int Recordset::FieldIndex(const QString& name) const
{
    // With duplicate names the first column wins; later ones are reachable by position.
    for (int i = 0; i < m_fields.size(); ++i)
        if (SameFieldName(m_fields[i], name))
            return i;
    return -1;
}

rt::Variant Recordset::Fields(const QString& name) const
{
    requireOpen();
    const int i = FieldIndex(name);
    if (i < 0)
        rt::raise(rt::errItemNotFound);
    return Fields(i);
}

rt::Variant Recordset::Fields(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_fields.size())
        rt::raise(rt::errSubscript);
    // Checked after the column, so a bad index at EOF raises errSubscript, not errNoCurrentRecord.
    requireRow();
    return m_rows[static_cast<size_t>(m_pos)][static_cast<size_t>(index)];
}

} // namespace qm::data
