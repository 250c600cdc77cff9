/*
 * Builds and throws the runtime's one exception type. raise settles the text, taking it from
 * standardErrorText when the caller gives none, and the constructor stores it for both kinds of
 * handler.
 */
#include "platform/runtime/RuntimeError.h"

namespace qm::rt {

// The base class gets a UTF-8 copy, so a handler that knows only std::exception can still read
// what().
RuntimeError::RuntimeError(int number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
      m_source(source)
{
}

QString standardErrorText(int number)
{
    switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errSubscript: return QStringLiteral("Subscript out of range");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case errInvalidNull: return QStringLiteral("Invalid use of Null");
    case errNoSuchMember: return QStringLiteral("Object doesn't support this property or method");
    case errCannotCreate: return QStringLiteral("ActiveX component can't create object");
    case errNoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                              "Requested operation requires a current record.");
    case errItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                              "name or ordinal.");
    // errDatabase has no case above, so raising it without a description gives this general text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise(int number, const QString& description, const QString& source)
{
    // An empty description counts as not given: raise(13, "") still reads "Type mismatch".
    throw RuntimeError(number, description.isEmpty() ? standardErrorText(number) : description, source);
}

} // namespace qm::rt
