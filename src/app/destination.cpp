// The printer's facts through CUPS's destination interface, which answers for driverless IPP
// printers and for queues with a PPD alike (the server describes the PPD's resolutions and page
// sizes as IPP attributes).
#include "destination.h"

#include <QRegularExpression>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The documents' resolutions.
constexpr int fewestDots = 72;
constexpr int mostDots = 4800;

// A PPD gives its sizes in whole points, so a page and the paper made for it may differ by
// up to a point.
constexpr double slack = 25.4 / 72;

// The slack is about 0.35 mm on each side. A4 in whole points, 595 by 842, is 209.9 by 297.04 mm,
// and still holds a page of 210 by 297.
bool holds(QSizeF paper, QSizeF page)
{
    return page.width() <= paper.width() + slack && page.height() <= paper.height() + slack;
}

std::optional<Destination::Paper> smallestHolding(QSizeF page, const QList<Destination::Paper> &papers)
{
    std::optional<Destination::Paper> best;
    for (const Destination::Paper &paper : papers) {
        if (!holds(paper.size, page))
            continue;
        const double area = paper.size.width() * paper.size.height();
        // Of papers with equal area the first listed stays, since only a strictly smaller one
        // takes its place.
        if (!best || area < best->size.width() * best->size.height())
            best = paper;
    }
    return best;
}

// CUPS frees destinations as arrays; a single one is an array of one.
struct DestFree {
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t *info) const { cupsFreeDestInfo(info); }
};

} // namespace

namespace Destination {

std::optional<int> parseResolution(QByteArrayView text)
{
    // At most five digits are taken, so neither toInt nor the conversion to dots per inch can
    // overflow.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,5})(?:x(\\d{1,5}))?(dpi|dpcm|dpmm)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int across = match.captured(1).toInt();
    const int along = match.hasCaptured(2) ? match.captured(2).toInt() : across;
    const QString unit = match.captured(3).toLower();
    // Factors to dots per inch: 8dpmm gives 8 × 25.4 = 203.2, rounded to 203. The range is checked
    // after this conversion.
    const double perUnit = unit == QLatin1String("dpi") ? 1 : unit == QLatin1String("dpcm") ? 2.54 : 25.4;
    const int dpi = int(std::lround(std::min(across, along) * perUnit));
    if (dpi < fewestDots || dpi > mostDots)
        return std::nullopt;
    return dpi;
}

bool sameSize(QSizeF page, QSizeF paper)
{
    // Each must hold the other, which bounds the difference both ways; one test alone would accept
    // a small page on a large paper.
    return (holds(paper, page) && holds(page, paper)) ||
           (holds(paper, page.transposed()) && holds(page.transposed(), paper));
}

std::optional<Paper> paperFor(QSizeF page, const QList<Paper> &papers)
{
    // An upright fit wins even over a smaller turned one: a page of 100 by 50 takes 210 by 297
    // before 60 by 100.
    if (std::optional<Paper> upright = smallestHolding(page, papers))
        return upright;
    return smallestHolding(page.transposed(), papers);
}

std::optional<Facts> ask(const QString &printer)
{
    // "office/draft" splits into "office" and "draft"; without a slash the instance is empty and
    // is passed as null.
    const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!dest)
        return std::nullopt;

    Facts facts;
    for (int i = 0; i < dest->num_options; ++i)
        facts.saved.append({QByteArray(dest->options[i].name), QByteArray(dest->options[i].value)});
    const char *info = cupsGetOption("printer-info", dest->num_options, dest->options);
    facts.title = info && *info ? QString::fromUtf8(info) : printer;

    // Declared after dest, so it is freed first. Without these details the title and saved options
    // still go back, with no resolution, no papers and customSizes left true.
    const std::unique_ptr<cups_dinfo_t, InfoFree> details(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!details)
        return facts;
    // The attributes found here and below belong to details and must not be freed or kept beyond
    // it.
    if (ipp_attribute_t *resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), details.get(),
                                                          "printer-resolution")) {
        char text[64];
        ippAttributeString(resolution, text, sizeof text);
        // Text that is not a usable resolution leaves this empty, as a missing attribute does.
        facts.resolution = parseResolution(text);
    }
    // Custom sizes are offered as a pair of limits among the media names.
    if (ipp_attribute_t *media = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.get(), details.get(), "media")) {
        bool limits = false;
        for (int i = 0; i < ippGetCount(media); ++i)
            limits = limits || QByteArrayView(ippGetString(media, i, nullptr)).startsWith("custom_min_");
        // Set only when the printer lists its media; otherwise the default of true stands.
        facts.customSizes = limits;
    }
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.get(), details.get(), CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        // A size that cannot be read is skipped, so papers may hold fewer than count entries.
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.get(), details.get(), i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        // The server knows no names for people of a PPD's sizes.
        const char *title = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest.get(), details.get(),
                                                  CUPS_MEDIA_FLAGS_DEFAULT, &size);
        // CUPS counts in hundredths of a millimetre: 21000 by 29700 becomes 210 by 297. The
        // strings are copied, as size is gone after this turn.
        facts.papers.append({QByteArray(size.media), title ? QString::fromUtf8(title) : QString(),
                             QSizeF(size.width / 100.0, size.length / 100.0)});
    }
    return facts;
}

} // namespace Destination
