/*
 * Loads exercise XML from a file or from bytes into a shared DOM, and picks the text for one
 * language out of repeated elements tagged with an id attribute. Both loaders pass the parser's
 * failure through unchanged and otherwise wrap the parsed document. The three lookups scan their
 * list in document order and stop at the first element whose id equals the language.
 */
#include "ExerciseEnvelope.h"

#include "XmlFile.h"

QString TitleInLanguage(const TXMLNazwaTypeList& titles, int language, bool fallbackToLanguage1)
{
    for (const TXMLNazwaType n : titles) {
        if (n.id() != language)
            continue;
        const QString t = n.text();
        // Only the first element with a matching id counts. With the fallback on and that element
        // empty, the title comes from the first element with id 1. For example, language 2 with an
        // empty text and language 1 "Hello" gives "Hello". With no id-1 element the result is
        // empty.
        if (!t.isEmpty() || !fallbackToLanguage1)
            return t;
        for (const TXMLNazwaType one : titles)
            if (one.id() == 1)
                return one.text();
        return {};
    }
    return {};
}

Expected<ExerciseDocument> ExerciseDocument::load(const QString& path)
{
    auto doc = LoadXmlFile(path);
    if (!doc.ok())
        return doc.failure();
    return ExerciseDocument(std::move(doc).value());
}

Expected<ExerciseDocument> ExerciseDocument::parse(const QByteArray& bytes)
{
    auto doc = ParseXml(bytes);
    if (!doc.ok())
        return doc.failure();
    return ExerciseDocument(std::move(doc).value());
}

QString ExerciseDocument::rootName() const
{
    return QString::fromUtf8(m_doc->document_element().name());
}

QString InstructionInLanguage(const TXMLPolecenieTypeList& list, int language)
{
    for (const TXMLPolecenieType p : list)
        if (p.id() == language)
            return p.text();
    return {};
}

QString TranslationInLanguage(const TXMLTlumaczenieTypeList& list, int language)
{
    for (const TXMLTlumaczenieType t : list)
        if (t.id() == language)
            return t.text();
    return {};
}
