// The picture of one sheet for the preview pane: the labels of that page drawn exactly as in the
// PDF document, every label position outlined in light blue, without rendering other pages. The
// pane keeps the pictures of the labels it last drew, so that after an edit only the labels that
// changed are drawn again.
#pragma once

#include "pdf.h"

#include "barcode/encoded.h"
#include "sheet/layout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QUuid>

#include <functional>
#include <mutex>
#include <optional>

namespace LabelRenderer {

// Asked once per row (and once per label while drawing); true when the result is no longer
// wanted. An empty function never cancels.
using Cancelled = std::function<bool()>;

struct PageRows {
    QList<Placement> placements;
    QHash<QUuid, Encoded> codes;
};

// The placements of page `page` (from 0), the same as the PDF document gives that page, without
// placing the other pages. Rows in the job's bad set that lie wholly off the page are skipped
// without being encoded; without a bad set every row up to the page is encoded. None when
// cancelled.
std::optional<PageRows> pageRows(const RenderJob &job, int page, const Cancelled &cancelled = {});

// Page `page` (from 0) at pixelsPerMM, held to at most 3000 pixels on the longer side; opaque
// white where nothing is drawn. None for an unusable sheet, a pixelsPerMM that is not a number
// above 0, or when cancelled.
std::optional<QImage> pageImage(const RenderJob &job, int page, double pixelsPerMM,
                                const Cancelled &cancelled = {});

// Makes pageImage()'s pictures from the pictures of the labels of the last page it made: a label
// whose code, text, size and place within a pixel are unchanged is not drawn again. Each label
// is drawn alone and laid on the page, so the picture is the same whether its labels were drawn
// now or kept. Usable from several threads.
class LabelPictures {
public:
    std::optional<QImage> pageImage(const RenderJob &job, int page, double pixelsPerMM,
                                    const Cancelled &cancelled = {});

    // What decides a label's picture.
    struct Key {
        QString code;
        Symbology type = Symbology::code128;
        QString text;
        bool showText = true;
        QSizeF size;      // points
        QPointF fraction; // where within its first pixel the label starts
        double scale = 0; // pixels per point
        double dot = 0;   // the printer's dot in points, 0 for any printer
        QPointF phase;    // where within its first dot the label starts
        bool operator==(const Key &) const = default;
    };

private:
    std::mutex m_mutex;
    QHash<Key, QImage> m_labels;
};

size_t qHash(const LabelPictures::Key &key, size_t seed = 0);

} // namespace LabelRenderer
