// The preview pictures by owner, and their delivery to Image items.
#include "previewprovider.h"

#include <QMutexLocker>
#include <QQmlEngine>

void PreviewPictures::set(const QString &owner, const QImage &image)
{
    // Qt may request images from another thread than the one that sets them, so each access to the
    // hash takes the lock.
    QMutexLocker lock(&m_mutex);
    m_images.insert(owner, image);
}

void PreviewPictures::remove(const QString &owner)
{
    QMutexLocker lock(&m_mutex);
    m_images.remove(owner);
}

QImage PreviewPictures::get(const QString &owner) const
{
    QMutexLocker lock(&m_mutex);
    // An unknown owner gives a null image.
    return m_images.value(owner);
}

std::shared_ptr<PreviewPictures> PreviewProvider::pictures(QQmlEngine &engine)
{
    // Later calls find the registered provider, so all previews of one engine share one set of
    // pictures.
    if (auto *provider = dynamic_cast<PreviewProvider *>(engine.imageProvider(QLatin1String(name))))
        return provider->m_pictures;
    auto *provider = new PreviewProvider;
    // The engine takes ownership of the provider; callers hold only the shared pictures.
    engine.addImageProvider(QLatin1String(name), provider);
    return provider->m_pictures;
}

PreviewProvider::PreviewProvider()
    : QQuickImageProvider(QQuickImageProvider::Image), m_pictures(std::make_shared<PreviewPictures>())
{
}

QImage PreviewProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The generation after the owner only makes each new picture a new address.
    QImage image = m_pictures->get(id.section(QLatin1Char('/'), 0, 0));
    // Pictures are only ever scaled down, and a missing or empty requested size keeps them whole.
    // A 2000 by 1000 picture asked for at 500 by 500 becomes 500 by 250.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() &&
        (image.width() > requestedSize.width() || image.height() > requestedSize.height()))
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}
