#include "tools/content/questions/SentenceIndex.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "engine/Text.h"
#include "tools/content/japanese/ReadingAligner.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <vector>

namespace content {
namespace {

/// Particles, endings, signs and prefixes, which a copy may change without becoming another sentence.
constexpr std::array<QStringView, 5> FUNCTION_PARTS = {u"助詞", u"助動詞", u"記号", u"接頭詞", u"フィラー"};
/// Nor do these tell what happens: pronouns, suffixes, formal nouns (こと, ため), and words that join or point.
constexpr std::array<QStringView, 3> NOUNS_OF_FORM = {u"代名詞", u"接尾", u"非自立"};
constexpr std::array<QStringView, 3> LINKING_PARTS = {u"連体詞", u"接続詞", u"感動詞"};
/// Verbs that half of all sentences have.
constexpr std::array<QStringView, 4> LIGHT_VERBS = {u"する", u"ある", u"いる", u"なる"};

/// Two sentences that have all their content words but one in common tell one scene when they also read mostly
/// alike: at most this share of the longer reading differs. Below it lie sentences that only share a phrase, such
/// as おばあちゃんに手紙を書く and 英語で手紙を書いてみる.
constexpr double MAX_CHANGE_OF_WORD_COPY = 0.45;
/// Two sentences that read alike but for this share of the longer reading are one scene whatever their words, such
/// as しんごうが青になった and 信号が青に変わった, whose kana the analyser cuts otherwise.
constexpr double MAX_CHANGE_OF_SOUND_COPY = 0.25;
/// Shorter readings differ in a kana or two and are still other sentences.
constexpr qsizetype MIN_SOUND_COPY_LENGTH = 8;
constexpr int MIN_SHARED_WORDS = 2;
/// With this many content words in common and one changed, two sentences tell one scene in whatever order they put
/// their words, which the readings' distance does not see: 冬の北海道は寒い and 北海道の冬はとても寒い.
constexpr int MIN_SHARED_WORDS_IN_ANY_ORDER = 3;

/// Predicates that tell little of a scene alone, and which two sentences share only with two more words: light verbs,
/// and those of the polite formulas (ご覧ください, 心より申し上げます).
constexpr std::array<QStringView, 10> LIGHT_PREDICATES = {
    u"する", u"ある", u"いる", u"なる", u"できる", u"いう", u"いたす", u"くださる", u"もうしあげる", u"いただく"};
/// Nouns that any scene may have: numbers, and times and places that serve as adverbs (今日, 毎朝, 前).
constexpr std::array<QStringView, 2> NOUNS_OF_ANY_SCENE = {u"数", u"副詞可能"};
/// And these, read as the analyser reads them: the people that any scene may have, and 気, which stands in set
/// phrases (車に気をつける, 言葉に気をつける).
constexpr std::array<QStringView, 17> WORDS_OF_ANY_SCENE = {
    u"ひ",       u"ひと",   u"とき",     u"き",       u"ちち",   u"はは",   u"あに", u"あね", u"おとうと",
    u"いもうと", u"かぞく", u"ともだち", u"せんせい", u"みんな", u"こども", u"そふ", u"そぼ"};

QString soundKey(const ReadText& text)
{
    QString key = text.Reading(0, text.Plain.size()).remove(Markup::NEW_LINE_TAG.toString());
    key.removeIf([](QChar letter) { return !letter.isLetterOrNumber(); });
    return key;
}

/// A word in its dictionary form, read as the sentence reads it: 笑った and わらう are one word.
QString readWord(const ReadText& text, const Morpheme& word)
{
    const qsizetype stem = std::ranges::mismatch(word.Surface, word.BaseForm).in1 - word.Surface.begin();
    return text.Reading(word.Start, word.Start + stem) +
           LetterUtils::ConvertKatakanaToHiragana(word.BaseForm.sliced(stem));
}

bool isFunctionWord(const Morpheme& word)
{
    const bool isHelper = (word.Inflects() && word.Subclass == u"非自立");
    return isHelper || std::ranges::find(FUNCTION_PARTS, word.PartOfSpeech) != FUNCTION_PARTS.end();
}

QString wordKey(const ReadText& text, const QList<Morpheme>& morphemes)
{
    QString key;
    for (const Morpheme& word : morphemes) {
        if (!isFunctionWord(word))
            key += readWord(text, word) + u'|';
    }
    return key;
}

bool isSceneWord(const Morpheme& word)
{
    const bool isOfForm =
        word.PartOfSpeech == u"名詞" && std::ranges::find(NOUNS_OF_FORM, word.Subclass) != NOUNS_OF_FORM.end();
    return !isFunctionWord(word) && !isOfForm &&
           std::ranges::find(LINKING_PARTS, word.PartOfSpeech) == LINKING_PARTS.end();
}

struct Predicate {
    QString Reading;
    QString Form; ///< As written, to tell 住む from 澄む.
    qsizetype Start = 0;
};

/// The last verb or adjective in its dictionary form, with the noun that a する does, and the morpheme it starts at.
Predicate finalPredicate(const ReadText& text, const QList<Morpheme>& morphemes)
{
    for (qsizetype i = morphemes.size() - 1; i >= 0; --i) {
        const Morpheme& word = morphemes[i];
        const bool isVerbOrAdjective =
            (word.PartOfSpeech == u"動詞" || word.PartOfSpeech == u"形容詞") && word.Subclass == u"自立";
        if (!isVerbOrAdjective && !(word.PartOfSpeech == u"名詞" && word.Subclass == u"形容動詞語幹"))
            continue;
        const QString read = readWord(text, word);
        if (const Morpheme* noun = i > 0 ? &morphemes[i - 1] : nullptr;
            noun && read == u"する" && noun->Subclass == u"サ変接続")
            return {readWord(text, *noun) + read, noun->Surface + word.BaseForm, i - 1};
        return {read, word.BaseForm, i};
    }
    return {};
}

/// Two spellings of one reading are one word unless both have kanji and differ: 住む and 澄む, 地震 and 磁針.
bool mayBeOneWord(const QString& a, const QString& b)
{
    return a == b || !LetterUtils::IsKanjiLetterIncluded(a) || !LetterUtils::IsKanjiLetterIncluded(b);
}

/// Between a topic's reading and its spelling.
constexpr QChar TOPIC_SEPARATOR = u'\t';

/// The words of the scene but the predicate, numbers and words of any scene, each as its reading and spelling, sorted
/// and once each.
QStringList topics(const ReadText& text, const QList<Morpheme>& morphemes, qsizetype predicateStart)
{
    QStringList words;
    for (qsizetype i = 0; i < morphemes.size(); ++i) {
        const Morpheme& word = morphemes[i];
        // A lone kana is mostly a piece of a word that the analyser does not know: the ろ of ふくろ.
        const bool isLoneKana = word.Surface.size() == 1 && !TakesReading(word.Surface.front());
        if (i >= predicateStart || isLoneKana || !isSceneWord(word) || word.PartOfSpeech != u"名詞" ||
            std::ranges::find(NOUNS_OF_ANY_SCENE, word.Subclass) != NOUNS_OF_ANY_SCENE.end())
            continue;
        if (const QString read = readWord(text, word);
            std::ranges::find(LIGHT_VERBS, read) == LIGHT_VERBS.end() &&
            std::ranges::find(WORDS_OF_ANY_SCENE, read) == WORDS_OF_ANY_SCENE.end())
            words << read + TOPIC_SEPARATOR + word.Surface;
    }
    words.sort();
    words.removeDuplicates();
    return words;
}

/// The readings of the topics that two sentences share.
QStringList sharedTopics(const QStringList& a, const QStringList& b)
{
    QStringList shared;
    for (const QString& topic : a) {
        const QString read = topic.first(topic.indexOf(TOPIC_SEPARATOR));
        const QString spelling = topic.sliced(read.size() + 1);
        for (const QString& other : b) {
            if (other.startsWith(read + TOPIC_SEPARATOR) && mayBeOneWord(spelling, other.sliced(read.size() + 1)) &&
                !shared.contains(read)) {
                shared << read;
            }
        }
    }
    return shared;
}

/// The words that tell the scene, sorted.
QStringList sceneWords(const ReadText& text, const QList<Morpheme>& morphemes)
{
    QStringList words;
    for (const Morpheme& word : morphemes) {
        if (!isSceneWord(word))
            continue;
        if (QString read = readWord(text, word); std::ranges::find(LIGHT_VERBS, read) == LIGHT_VERBS.end())
            words << std::move(read);
    }
    words.sort();
    return words;
}

/// Levenshtein distance over letters, or `limit` + 1 once it is known to be larger than `limit`.
qsizetype editDistance(QStringView a, QStringView b, qsizetype limit)
{
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        qsizetype least = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > limit)
            return limit + 1;
    }
    return row[b.size()];
}

qsizetype sharedCount(const QStringList& a, const QStringList& b)
{
    qsizetype shared = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            ++shared, ++i, ++j;
        }
    }
    return shared;
}

QString joined(const QStringList& words, qsizetype without = -1)
{
    QString key;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i != without)
            key += words[i] + u'|';
    }
    return key;
}

} // namespace

QString SentenceIndex::Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place)
{
    const QStringList keys{u"sound:"_s + soundKey(text), u"words:"_s + wordKey(text, morphemes)};
    for (const QString& key : keys) {
        if (const auto earlier = places.constFind(key); earlier != places.cend())
            return *earlier;
    }
    for (const QString& key : keys)
        places.insert(key, place);
    return {};
}

QString SentenceIndex::AddWritten(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place)
{
    const Predicate predicate = finalPredicate(text, morphemes);
    written.append({place, text.Plain, soundKey(text), sceneWords(text, morphemes), predicate.Reading, predicate.Form,
                    predicate.Reading.isEmpty() ? QStringList() : topics(text, morphemes, predicate.Start)});
    return Add(text, morphemes, place);
}

QList<SentenceIndex::NearCopy> SentenceIndex::NearCopies() const
{
    std::set<std::pair<qsizetype, qsizetype>> pairs; // the later and the earlier
    const auto longer = [this](qsizetype a, qsizetype b) {
        return std::max(written[a].Sound.size(), written[b].Sound.size());
    };

    // One word changed: both lists less a word are the same. One word added: the shorter list is the longer less a
    // word. None changed: the lists are the same.
    QHash<QString, QList<qsizetype>> whole, lessOne;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QStringList& words = written[i].Words;
        whole[joined(words)] << i;
        for (qsizetype left = 0; left < words.size(); ++left)
            lessOne[joined(words, left)] << i;
    }
    const auto addWordCopies = [&](qsizetype i, const QList<qsizetype>& others) {
        for (const qsizetype other : others) {
            const qsizetype limit = qsizetype(longer(i, other) * MAX_CHANGE_OF_WORD_COPY);
            const qsizetype shared = sharedCount(written[i].Words, written[other].Words);
            if (other != i && shared >= MIN_SHARED_WORDS &&
                (shared >= MIN_SHARED_WORDS_IN_ANY_ORDER ||
                 editDistance(written[i].Sound, written[other].Sound, limit) <= limit))
                pairs.emplace(std::max(i, other), std::min(i, other));
        }
    };
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QStringList& words = written[i].Words;
        addWordCopies(i, whole.value(joined(words)));
        for (qsizetype left = 0; left < words.size(); ++left) {
            const QString key = joined(words, left);
            addWordCopies(i, lessOne.value(key) + whole.value(key));
        }
    }

    // Readings within a few kana of each other share most of their pairs of kana, which narrows the search.
    QHash<QString, QList<qsizetype>> byPair;
    std::vector<int> sharedPairs(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString& sound = written[i].Sound;
        std::ranges::fill(sharedPairs, 0);
        for (qsizetype at = 0; at + 1 < sound.size(); ++at) {
            QList<qsizetype>& holders = byPair[sound.sliced(at, 2)];
            for (const qsizetype other : std::as_const(holders))
                ++sharedPairs[other];
            holders << i;
        }
        for (qsizetype other = 0; other < i; ++other) {
            const qsizetype length = longer(i, other);
            const qsizetype limit = qsizetype(length * MAX_CHANGE_OF_SOUND_COPY);
            const qsizetype lengthGap = std::abs(sound.size() - written[other].Sound.size());
            // Each letter changed spoils at most two pairs of kana.
            if (length < MIN_SOUND_COPY_LENGTH || lengthGap > limit || sharedPairs[other] < length - 1 - 2 * limit)
                continue;
            if (editDistance(sound, written[other].Sound, limit) <= limit)
                pairs.emplace(i, other);
        }
    }

    QList<NearCopy> copies;
    for (const auto& [later, earlier] : pairs)
        copies.append({written[earlier].Place, written[later].Place, written[later].Plain, written[earlier].Plain});
    return copies;
}

QList<SentenceIndex::LooseCopy> SentenceIndex::LooseCopies() const
{
    QHash<QString, QList<qsizetype>> byPredicate;
    QList<LooseCopy> copies;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const Written& later = written[i];
        if (later.Predicate.isEmpty())
            continue;
        QList<qsizetype>& others = byPredicate[later.Predicate];
        const bool isLight = std::ranges::find(LIGHT_PREDICATES, later.Predicate) != LIGHT_PREDICATES.end();
        for (const qsizetype other : std::as_const(others)) {
            const Written& earlier = written[other];
            if (!mayBeOneWord(earlier.PredicateForm, later.PredicateForm))
                continue;
            const QStringList shared = sharedTopics(earlier.Topics, later.Topics);
            if (shared.size() >= (isLight ? 2 : 1))
                copies.append({earlier.Place, later.Place, later.Plain, earlier.Plain, later.Predicate, shared});
        }
        others << i;
    }
    return copies;
}

} // namespace content
