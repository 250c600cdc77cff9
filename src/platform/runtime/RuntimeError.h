#pragma once
// The runtime's trappable errors: a number and a text, carried as one exception type so that the
// places that trap errors (saving, the entry's message boxes) can show "Error: [text]".
#include <QString>
#include <stdexcept>

namespace qm::rt {

enum ErrorNumber : int {
    errInvalidCall = 5,       // Invalid procedure call or argument
    errOverflow = 6,          // Overflow
    errSubscript = 9,         // Subscript out of range
    errTypeMismatch = 13,     // Type mismatch
    errObjectNotSet = 91,     // Object variable or With block variable not set
    errInvalidNull = 94,      // Invalid use of Null
    errNoSuchMember = 438,    // Object doesn't support this property or method
    errCannotCreate = 429,    // ActiveX component can't create object
    errNoCurrentRecord = 3021, // Either BOF or EOF is True, or the current record has been deleted ...
    errItemNotFound = 3265,   // Item cannot be found in the collection ...
    errDatabase = -2147217900 // the data layer's errors (statement failed, procedure missing ...)
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description, const QString& source = {});
    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The runtime's own text for a standard error number ("Type mismatch" for 13).
QString standardErrorText(int number);

// Throws RuntimeError with the standard text of `number` (or `description` when given).
[[noreturn]] void raise(int number, const QString& description = {}, const QString& source = {});

} // namespace qm::rt
