// Hands the finished preview pictures to QML Image items as image://preview/<owner>/<generation>,
// scaled down with a proper area filter to the size the item asks for, so that thin bars and
// outlines stay even on screen.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <memory>

class QQmlEngine;

// The latest picture of each preview, shared by the provider and the previews.
class PreviewPictures {
public:
    void set(const QString &owner, const QImage &image);
    void remove(const QString &owner);
    QImage get(const QString &owner) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QImage> m_images;
};

class PreviewProvider : public QQuickImageProvider {
public:
    static constexpr const char *name = "preview";

    // The engine's pictures; registers the provider on first use.
    static std::shared_ptr<PreviewPictures> pictures(QQmlEngine &engine);

    PreviewProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    std::shared_ptr<PreviewPictures> m_pictures;
};
