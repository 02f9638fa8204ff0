/*
 * Loads, parses and writes XML with pugixml. LoadXmlFile reads the file through ReadRegularFile
 * and lets pugixml detect the encoding; SerializeXml writes unindented output into memory through
 * ByteWriter; SaveXmlFile passes those bytes to SaveFileAtomically. ParseXmlInt reads text as a
 * strict int.
 */
#include "XmlFile.h"

#include "RegularFile.h"
#include "SafeSave.h"


#include <charconv>
#include <cctype>
#include <cstring>

Expected<std::shared_ptr<pugi::xml_document>> ParseXml(const QByteArray& bytes)
{
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r = doc->load_buffer(bytes.constData(), size_t(bytes.size()),
                                                      pugi::parse_default, pugi::encoding_auto);
    // The failure carries pugixml's description and the byte offset but no file, which LoadXmlFile
    // adds.
    if (!r)
        return Failure::error(QStringLiteral("%1 (offset %2)").arg(QString::fromUtf8(r.description())).arg(r.offset));
    return doc;
}

Expected<std::shared_ptr<pugi::xml_document>> LoadXmlFile(const QString& path)
{
    const Expected<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes)
        return bytes.failure();
    auto r = ParseXml(*bytes);
    if (!r.ok()) {
        Failure fail = r.failure();
        fail.file = path;
        return fail;
    }
    return r;
}

namespace {
struct ByteWriter final : pugi::xml_writer {
    QByteArray out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), qsizetype(size)); }
};
} // namespace

QByteArray SerializeXml(const pugi::xml_document& doc, pugi::xml_encoding encoding, bool withBom)
{
    ByteWriter w;
    // format_raw writes no indentation or line breaks; the BOM flag is added only when asked for.
    doc.save(w, "", pugi::format_raw | (withBom ? pugi::format_write_bom : 0u), encoding);
    return w.out;
}

QByteArray SerializeXml(const pugi::xml_document& doc, XmlEncoding encoding)
{
    // Only Utf16LeWithBom gives UTF-16 LE with a BOM; any other value gives UTF-8 without one.
    if (encoding == XmlEncoding::Utf16LeWithBom)
        return SerializeXml(doc, pugi::encoding_utf16_le, true);
    return SerializeXml(doc, pugi::encoding_utf8, false);
}

Status SaveXmlFile(const pugi::xml_document& doc, const QString& path, XmlEncoding encoding)
{
    return SaveFileAtomically(path, SerializeXml(doc, encoding));
}

std::optional<int> ParseXmlInt(const char* text)
{
    if (!text)
        return std::nullopt;
    const char* b = text;
    const char* e = text + std::strlen(text);
    while (b < e && std::isspace(static_cast<unsigned char>(*b)))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(e[-1])))
        --e;
    // from_chars does not accept '+', so one leading '+' is skipped here; a '-' is left for
    // from_chars.
    if (b < e && *b == '+')
        ++b;
    // Empty or blank text, or a lone '+', is no number.
    if (b == e)
        return std::nullopt;
    int v = 0;
    const auto [p, ec] = std::from_chars(b, e, v);
    // Trailing junk or overflow is refused: " +42 " gives 42, while "4x" and "99999999999" give
    // nullopt.
    if (ec != std::errc() || p != e)
        return std::nullopt;
    return v;
}

std::optional<int> ParseXmlInt(const QString& text)
{
    // The UTF-8 temporary lives to the end of the full expression, so the pointer stays valid for
    // the call.
    return ParseXmlInt(text.toUtf8().constData());
}
