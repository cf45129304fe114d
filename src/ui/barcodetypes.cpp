/*
 * Builds the list anew on each call, one display name per entry of Symbologies::all, in that
 * order.
 */
#include "barcodetypes.h"

#include "barcode/symbology.h"

BarcodeTypes::BarcodeTypes(QObject *parent) : QObject(parent) {}

QStringList BarcodeTypes::names()
{
    QStringList names;
    for (const Symbology type : Symbologies::all)
        names.append(Symbologies::displayName(type));
    return names;
}
