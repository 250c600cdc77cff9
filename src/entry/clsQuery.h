#pragma once
// A public class of the component with no members, creatable by its ProgID "Quenmoor.clsQuery"
// like clsResultEntry.
#include <QObject>

class clsQuery : public QObject {
    Q_OBJECT
public:
    explicit clsQuery(QObject* parent = nullptr) : QObject(parent) {}
};
