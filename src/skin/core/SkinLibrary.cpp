/*
 * Loads a PE module from a file of at most 256 MiB and serves two kinds of its resources. Images
 * come from RCDATA entries, are decoded as PNG and are cached under the upper-cased name. Sounds
 * come from WAVE entries and are returned as raw bytes, with no cache. `open` builds the object,
 * and a parse failure is reported with the file's path.
 */
#include "SkinLibrary.h"

#include "RegularFile.h"

SkinLibrary::SkinLibrary(PeModule module) : m_module(std::move(module)) {}

Expected<std::unique_ptr<SkinLibrary>> SkinLibrary::open(const QString& path)
{
    constexpr qint64 MaxBytes = 256 * 1024 * 1024;
    const Expected<QByteArray> bytes = ReadRegularFile(path, MaxBytes);
    if (!bytes)
        return bytes.failure();
    auto module = PeModule::parse(*bytes);
    if (!module)
        return Failure::error(module.failure().text, path);
    return std::make_unique<SkinLibrary>(std::move(module).value());
}

QImage SkinLibrary::image(const QString& name) const
{
    // Case is folded only here, so "Ok" and "OK" share one cache entry; `sound` passes its name on
    // unchanged.
    const QString key = name.toUpper();
    if (const QImage* cached = m_cache.object(key))
        return *cached;
    QImage decoded;
    if (const auto data = m_module.find(PeResourceId::of(PeType::RcData), PeResourceId::of(key))) {
        decoded.loadFromData(*data, "PNG");
        if (!decoded.isNull())
            decoded = std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Missing names are remembered too (at a nominal cost), so repeated
    // fetches of a missing piece do not search again.
    const int costKb = int(std::max<qint64>(1, decoded.sizeInBytes() / 1024));
    // The cost is in KiB with a floor of 1: a 100 x 100 ARGB32 picture (40000 bytes) costs 39, and
    // a missing one costs 1.
    m_cache.insert(key, new QImage(decoded), costKb);
    return decoded;
}

QByteArray SkinLibrary::sound(const QString& name) const
{
    const auto data = m_module.find(PeResourceId::of(QStringLiteral("WAVE")), PeResourceId::of(name));
    return data ? data->toByteArray() : QByteArray();
}
