// Sentences joined without separators; every sentence after the first begins with a space.
#include "summary.h"

#include "pdf.h"
#include "sheet/geometry.h"

namespace {

// "s" when the count is not one.
QString plural(int count) { return count == 1 ? QString() : QStringLiteral("s"); }

} // namespace

namespace Summary {

QString text(const DocStats &stats, const SheetSpec &sheet, bool checking, const QLocale &locale)
{
    // Nothing can be printed on a sheet whose labels do not fit: that is all there is to say.
    if (Geometry::isSane(sheet)) {
        if (const auto problem = Geometry::problem(sheet))
            return QStringLiteral("The labels do not fit on the page. ") + *problem;
    }
    QString result = QStringLiteral("%1 label%2 on %3 sheet%4.")
                         .arg(stats.labels)
                         .arg(plural(stats.labels))
                         .arg(stats.pages)
                         .arg(plural(stats.pages));
    if (stats.labels < stats.requested) {
        const QString most = locale.toString(LabelRenderer::maxLabels);
        result += QStringLiteral(" The list asks for %1 labels, but one document can hold %2: only "
                                 "the first %2 are made. Split the list to print the rest.")
                      .arg(locale.toString(stats.requested), most);
    }
    if (stats.badRows > 0)
        result += QStringLiteral(" %1 row%2 a problem and will be left out.")
                      .arg(stats.badRows)
                      .arg(stats.badRows == 1 ? QStringLiteral(" has") : QStringLiteral("s have"));
    if (stats.tooSmallRows > 0)
        result += QStringLiteral(" %1 row%2 too small to scan on these labels: see the red notes "
                                 "on the Labels tab.")
                      .arg(stats.tooSmallRows)
                      .arg(stats.tooSmallRows == 1 ? QStringLiteral(" is") : QStringLiteral("s are"));
    if (checking)
        result += QStringLiteral(" Checking labels…");
    if (stats.cutRows > 0)
        result += QStringLiteral(" Text is cut off on %1 row%2.")
                      .arg(stats.cutRows)
                      .arg(plural(stats.cutRows));
    if (stats.digitsHiddenRows > 0)
        result += QStringLiteral(" The numbers under the barcode will not print on %1 row%2: the "
                                 "labels are too small.")
                      .arg(stats.digitsHiddenRows)
                      .arg(plural(stats.digitsHiddenRows));
    if (stats.labels > 0)
        result += QStringLiteral(" Print at 100% (actual size), not 'fit to page'.");
    return result;
}

} // namespace Summary
