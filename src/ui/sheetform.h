// The Sheet tab's view of the document: the default barcode type with its help text, the two
// print options, the chosen sheet (built in, custom, or from the makers' catalogue), the custom
// sheet's sizes, its problem, and the start position. Every write is one change of the store's
// document.
#pragma once

#include "sheetchoices.h"
#include "sheet/geometry.h"
#include "store.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SheetForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    // The default barcode type as its menu index.
    Q_PROPERTY(int symbology READ symbology WRITE setSymbology NOTIFY changed)
    Q_PROPERTY(QString typeHelp READ typeHelp NOTIFY changed)
    Q_PROPERTY(bool showText READ showText WRITE setShowText NOTIFY changed)
    Q_PROPERTY(bool borders READ borders WRITE setBorders NOTIFY changed)
    // The printer's dots per inch, 0 for any printer.
    Q_PROPERTY(int printerDPI READ printerDPI NOTIFY changed)
    Q_PROPERTY(int lowestDPI MEMBER lowestDPI CONSTANT)
    Q_PROPERTY(int highestDPI MEMBER highestDPI CONSTANT)
    // Every sheet to choose from, as the picker lists them.
    Q_PROPERTY(SheetChoices *choices READ choices CONSTANT)
    // The sheet in force: a built-in id, "custom", or a catalogue sheet's brand and part.
    Q_PROPERTY(QString sheetName READ sheetName NOTIFY changed)
    // How the picker names the sheet in force.
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY changed)
    // The user's own sheet is in force, so its sizes are shown for editing.
    Q_PROPERTY(bool custom READ custom NOTIFY changed)
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY changed)
    Q_PROPERTY(double pageHeight READ pageHeight NOTIFY changed)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY changed)
    Q_PROPERTY(double labelHeight READ labelHeight NOTIFY changed)
    Q_PROPERTY(double top READ top NOTIFY changed)
    Q_PROPERTY(double left READ left NOTIFY changed)
    Q_PROPERTY(double gapX READ gapX NOTIFY changed)
    Q_PROPERTY(double gapY READ gapY NOTIFY changed)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY changed)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY changed)
    // What is wrong with the sheet in force; empty when it is usable.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY changed)
    Q_PROPERTY(int perSheet READ perSheet NOTIFY changed)
    Q_PROPERTY(QString startTitle READ startTitle NOTIFY changed)

public:
    // The millimetre fields of the custom sheet under the names the views use.
    enum Length {
        PageWidth = int(Geometry::SheetLength::pageWidth),
        PageHeight = int(Geometry::SheetLength::pageHeight),
        LabelWidth = int(Geometry::SheetLength::labelWidth),
        LabelHeight = int(Geometry::SheetLength::labelHeight),
        Top = int(Geometry::SheetLength::top),
        Left = int(Geometry::SheetLength::left),
        GapX = int(Geometry::SheetLength::gapX),
        GapY = int(Geometry::SheetLength::gapY),
    };
    Q_ENUM(Length)

    explicit SheetForm(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);

    int symbology() const;
    void setSymbology(int type);
    QString typeHelp() const;
    bool showText() const;
    void setShowText(bool on);
    bool borders() const;
    void setBorders(bool on);
    int printerDPI() const { return doc().printerDPI.value_or(0); }
    // Sets the printer's resolution as the user typed or chose it ("300", "300 dpi"; 0 or empty
    // for any printer); false, changing nothing, for anything else.
    Q_INVOKABLE bool setPrinterResolution(const QString &typed);
    SheetChoices *choices() const { return m_choices; }
    QString sheetName() const;
    QString sheetTitle() const;
    // Puts the sheet of this name (as the choices name it) in force and remembers it as used.
    Q_INVOKABLE void chooseSheet(const QString &name);
    bool custom() const;
    double pageWidth() const { return doc().custom.pageWidth; }
    double pageHeight() const { return doc().custom.pageHeight; }
    double labelWidth() const { return doc().custom.labelWidth; }
    double labelHeight() const { return doc().custom.labelHeight; }
    double top() const { return doc().custom.top; }
    double left() const { return doc().custom.left; }
    double gapX() const { return doc().custom.gapX; }
    double gapY() const { return doc().custom.gapY; }
    int columns() const { return doc().custom.columns; }
    void setColumns(int columns);
    int rows() const { return doc().custom.rows; }
    void setRows(int rows);
    QString problem() const;
    int start() const { return doc().start; }
    void setStart(int start);
    int perSheet() const;
    QString startTitle() const;

    // Writes one millimetre field of the custom sheet; a value that is not finite changes nothing.
    Q_INVOKABLE void setLength(Length which, double millimetres);

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    const LabelDoc &doc() const;
    template<typename Change> void edit(const Store::Edit &named, Change change);

    QPointer<Store> m_store;
    SheetChoices *m_choices;
    const int lowestDPI = PrinterResolution::lowest;
    const int highestDPI = PrinterResolution::highest;
};
