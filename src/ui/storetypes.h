// The store's types as the views know them, so that QML tooling sees their properties.
#pragma once

#include "store.h"
#include "undo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct StoreType {
    Q_GADGET
    QML_FOREIGN(Store)
    QML_NAMED_ELEMENT(Store)
    QML_UNCREATABLE("given by the application")
};

struct UndoHistoryType {
    Q_GADGET
    QML_FOREIGN(UndoHistory)
    QML_NAMED_ELEMENT(UndoHistory)
    QML_UNCREATABLE("the store's")
};
