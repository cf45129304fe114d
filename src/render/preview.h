// The picture of one sheet for the preview pane: the labels of that page drawn exactly as in the
// PDF document, every label position outlined in light blue, without rendering other pages.
#pragma once

#include "pdf.h"

#include "barcode/encoded.h"
#include "sheet/layout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QUuid>

#include <functional>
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

} // namespace LabelRenderer
