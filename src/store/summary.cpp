// The summary: whole sentences joined by spaces.
#include "summary.h"

#include "pdf.h"
#include "sheet/geometry.h"

#include <QCoreApplication>

namespace Summary {

// The forms are chosen by the count (%1 rather than %n), the count written as the given locale
// writes numbers.
QString text(const DocStats &stats, const SheetSpec &sheet, bool checking, const QLocale &locale)
{
    // Nothing can be printed on a sheet whose labels do not fit: that is all there is to say.
    if (Geometry::isSane(sheet)) {
        // Only a sane sheet is asked for its problem; for one that is not sane the text goes on
        // with the counts below.
        if (const auto problem = Geometry::problem(sheet))
            return QCoreApplication::translate("Summary", "The labels do not fit on the page. %1").arg(*problem);
    }
    // A translated text picks its plural form by one count, and the first sentence has two. The
    // sheets are therefore worded on their own: with 30 labels on 1 page, this part takes the
    // singular and the sentence around it the plural.
    const QString sheets = QCoreApplication::translate("Summary", "%1 sheet(s)", "how many sheets: '… labels on %1.'", stats.pages)
                               .arg(locale.toString(stats.pages));
    QStringList result{QCoreApplication::translate("Summary", "%1 label(s) on %2.", nullptr, stats.labels)
                           .arg(locale.toString(stats.labels), sheets)};
    // The limit stands twice in the sentence as %2, and the one arg call fills both places.
    if (stats.labels < stats.requested) {
        const QString most = locale.toString(LabelRenderer::maxLabels);
        result.append(QCoreApplication::translate("Summary", "The list asks for %1 labels, but one document can hold "
                                                             "%2: only the first %2 are made. Split the list to print "
                                                             "the rest.")
                          .arg(locale.toString(stats.requested), most));
    }
    // This sentence and the counted ones after it appear only for a count above zero, so a list
    // without problems gets none of them.
    if (stats.badRows > 0)
        result.append(QCoreApplication::translate("Summary", "%1 row(s) has a problem and will be left out.", nullptr,
                         stats.badRows)
                          .arg(locale.toString(stats.badRows)));
    if (stats.tooSmallRows > 0)
        result.append(QCoreApplication::translate("Summary", "%1 row(s) is too small to scan on these labels: see the red "
                                                        "notes on the Labels tab.", nullptr, stats.tooSmallRows)
                          .arg(locale.toString(stats.tooSmallRows)));
    // While a background run is going, the statistics rest on the results already in the cache,
    // and a row without a result counts like a clean one. The counts of problems may therefore
    // still grow, which this sentence tells the reader.
    if (checking)
        result.append(QCoreApplication::translate("Summary", "Checking labels…"));
    if (stats.cutRows > 0)
        result.append(QCoreApplication::translate("Summary", "Text is cut off on %1 row(s).", nullptr, stats.cutRows)
                          .arg(locale.toString(stats.cutRows)));
    if (stats.digitsHiddenRows > 0)
        result.append(QCoreApplication::translate("Summary", "The numbers under the barcode will not print on %1 row(s): "
                                                        "the labels are too small.", nullptr, stats.digitsHiddenRows)
                          .arg(locale.toString(stats.digitsHiddenRows)));
    // With no labels there is nothing to print, so the advice is left out.
    if (stats.labels > 0)
        result.append(QCoreApplication::translate("Summary", "Print at 100% (actual size), not 'fit to page'."));
    // The sentence with the label count is in the list from the start, so the text is never empty
    // here.
    return result.join(u' ');
}

} // namespace Summary
