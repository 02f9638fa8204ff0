/*
 * Reads the reveal exercise's words from its XML body and runs its game. ReadReveal collects
 * instruction texts and word entries, and RevealLayoutFor picks screen positions by word count.
 * RevealGame keeps a shuffled row order, the found flags, the word whose definition is current and
 * the right and wrong counts. Start must come first; each Choose updates the counts and draws the
 * next current word through pickNext with the caller's generator.
 */
#include "RevealGame.h"

#include "ExerciseText.h"
#include "RandomPick.h"
#include "XmlBinding.h"

RevealContent ReadReveal(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const pugi::xml_node body = doc.cwiczenie().node().child("body");
    RevealContent c;
    for (pugi::xml_node p : body.children("polecenie")) {
        const pugi::xml_attribute id = p.attribute("id");
        // A later <polecenie> in the same language overwrites an earlier one, and one entry can
        // fill both fields when the two languages are equal.
        const int language = BindingInt(id.value(), bool(id), "id");
        if (language == instructionLanguage)
            c.instruction = QString::fromUtf8(p.text().get());
        if (language == translationLanguage)
            c.translation = QString::fromUtf8(p.text().get());
    }
    for (pugi::xml_node e : body.children("element")) {
        TDefinicja d;
        const pugi::xml_node slowo = e.child("slowo"), definicja = e.child("definicja");
        d.word = QString::fromUtf8(slowo.text().get());
        // The recording takes an .mp3 extension; a name that is not a plain file name, such as
        // "../d2.wav", gives an empty string.
        d.wordRecording = PlainFileNameWithExt(QString::fromUtf8(slowo.attribute("sampel").value()), QStringLiteral(".mp3"));
        d.translation = QString::fromUtf8(e.child("tlumaczenie").text().get());
        d.definition = QString::fromUtf8(definicja.text().get());
        d.definitionRecording =
            PlainFileNameWithExt(QString::fromUtf8(definicja.attribute("sampel").value()), QStringLiteral(".mp3"));
        c.elements << d;
    }
    return c;
}

QString NoRevealWordsNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnych słów do odgadnięcia.");
}

RevealLayout RevealLayoutFor(int words)
{
    RevealLayout l;
    // Only exactly 8 words switch to layout 8; any other count keeps the defaults of layout 7.
    if (words == 8) {
        l.layout = 8;
        l.mediaTop = 80;
        l.againTop = 710;
    }
    l.background = QStringLiteral("\\Gfx\\bg_odkrywanka_%1.bmp").arg(l.layout);
    return l;
}

void RevealGame::Start(int words, std::mt19937& random)
{
    QList<int> all;
    for (int k = 0; k < words; ++k)
        all << k;
    // m_rows[r] is the word shown in row r.
    m_rows = RandomOrder(all, random);
    // A negative count gives an empty game rather than a negative size.
    m_found = QList<bool>(std::max(0, words), false);
    m_current = -1;
    m_right = m_wrong = 0;
    m_finished = false;
    // Draws the first definition; with no words, m_current stays -1.
    pickNext(random);
}

void RevealGame::pickNext(std::mt19937& random)
{
    // After the last word is found no new word is drawn, so current() keeps that word.
    if (m_finished)
        return;
    QList<int> left;
    for (int k = 0; k < m_found.size(); ++k)
        if (!m_found[k])
            left << k;
    // After a wrong click the same word can be drawn again, since it is still unfound.
    if (!left.isEmpty())
        m_current = left[RandomIndex(random, int(left.size()))];
}

RevealGame::Choice RevealGame::Choose(int word, std::mt19937& random)
{
    if (m_finished || word < 0 || word >= m_found.size() || m_found[word])
        return Choice::Ignored;
    Choice c = Choice::Wrong;
    if (word == m_current) {
        m_found[word] = true;
        ++m_right;
        // The game finishes when every word is found; a game without words never reaches this
        // line.
        m_finished = m_right == m_found.size();
        c = Choice::Right;
    } else {
        ++m_wrong;
    }
    pickNext(random);
    return c;
}

int RevealGame::score() const
{
    // For example, 7 right and 2 wrong give 7 of 9, which is 77.8 and rounds to 78.
    return m_right + m_wrong > 0 ? PercentHalfEven(m_right, m_right + m_wrong) : 0;
}
