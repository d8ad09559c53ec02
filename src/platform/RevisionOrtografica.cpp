/*
 * Splits a text into words, stops on each one the dictionary does not know and applies the answer
 * given for it. The scanning functions work on offsets into the text, and the class keeps the
 * text, the current stretch and the offset from which checking resumes. A caller starts with
 * avanza() and gives an answer only while it stands on a word; each answer moves that offset past
 * the word and calls avanza() again. Answers meant for every occurrence are kept under the word in
 * small letters and consulted before the dictionary.
 */
#include "platform/RevisionOrtografica.h"

#include "platform/DiccionarioOrtografico.h"

namespace {

// Combining marks and surrogate halves count, so a decomposed accent or a character outside the
// basic plane does not cut a word in two. Digits count too, so "2do" stays one run and can be
// dropped whole.
bool esDePalabra(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

bool esFinDeOracion(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

bool esSaltoDeLinea(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// A piece of an e-mail or web address is no word to correct.
bool esDireccion(QStringView trozo)
{
    return trozo.contains(u'@') || trozo.contains(u"://") || trozo.startsWith(u"www.", Qt::CaseInsensitive);
}

bool tieneDigito(QStringView palabra)
{
    for (QChar c : palabra)
        if (c.isNumber())
            return true;
    return false;
}

// A single capital such as "A" is not an acronym: at least two letters are needed, and no small
// one.
bool esSigla(QStringView palabra)
{
    int letras = 0;
    for (QChar c : palabra) {
        if (c.isLower())
            return false;
        if (c.isLetter())
            ++letras;
    }
    return letras > 1;
}

enum class Forma { Minusculas, Capital, Mayusculas, Otra };

// Only letters are counted. The order of the tests matters: a lone capital "A" meets both the
// Capital and the Mayusculas conditions and comes out as Capital.
Forma formaDe(const QString &palabra)
{
    int letras = 0;
    int mayusculas = 0;
    bool primeraMayuscula = false;
    for (QChar c : palabra) {
        if (!c.isLetter())
            continue;
        if (c.isUpper()) {
            if (letras == 0)
                primeraMayuscula = true;
            ++mayusculas;
        }
        ++letras;
    }
    if (mayusculas == 0)
        return Forma::Minusculas;
    if (primeraMayuscula && mayusculas == 1)
        return Forma::Capital;
    if (mayusculas == letras)
        return Forma::Mayusculas;
    return Forma::Otra;
}

// Capital raises the first letter, skipping any other character before it, and leaves the rest
// alone. Minusculas and Otra return the base untouched.
QString conForma(const QString &base, Forma forma)
{
    switch (forma) {
    case Forma::Mayusculas:
        return base.toUpper();
    case Forma::Capital:
        for (qsizetype i = 0; i < base.size(); ++i)
            if (base[i].isLetter())
                return base.left(i) + base[i].toUpper() + base.mid(i + 1);
        return base;
    default:
        return base;
    }
}

} // namespace

std::vector<Tramo> palabrasPorRevisar(const QString &texto)
{
    // Decided over the whole text, because capitals mark an acronym only where small letters are
    // also in use.
    bool hayMinusculas = false;
    for (QChar c : texto)
        if (c.isLower()) {
            hayMinusculas = true;
            break;
        }

    std::vector<Tramo> palabras;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        if (texto[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype finTrozo = i;
        while (finTrozo < n && !texto[finTrozo].isSpace())
            ++finTrozo;
        const QStringView trozo = QStringView(texto).mid(i, finTrozo - i);
        if (!esDireccion(trozo)) {
            for (qsizetype j = i; j < finTrozo;) {
                if (!esDePalabra(texto[j])) {
                    ++j;
                    continue;
                }
                qsizetype k = j;
                while (k < finTrozo && esDePalabra(texto[k]))
                    ++k;
                const QStringView palabra = QStringView(texto).mid(j, k - j);
                if (!tieneDigito(palabra) && !(hayMinusculas && esSigla(palabra)))
                    palabras.push_back({j, k - j});
                j = k;
            }
        }
        i = finTrozo;
    }
    return palabras;
}

// The stretch grows outwards from the word and every later cut stops at its edges, so the result
// always contains the whole word.
Tramo oracionDe(const QString &texto, const Tramo &palabra)
{
    // A long text without full stops would fill the dialog; a window around the word is enough.
    constexpr qsizetype Alrededor = 120;

    qsizetype inicio = palabra.inicio;
    while (inicio > 0 && !esFinDeOracion(texto[inicio - 1]) && !esSaltoDeLinea(texto[inicio - 1]))
        --inicio;
    qsizetype fin = palabra.fin();
    while (fin < texto.size() && !esSaltoDeLinea(texto[fin])) {
        if (esFinDeOracion(texto[fin])) {
            ++fin;
            break;
        }
        ++fin;
    }
    // With no stop before a word at 300, the start becomes 180 and then moves forward to just
    // after a blank, so the window does not open mid-word. The end is pulled back likewise.
    if (palabra.inicio - inicio > Alrededor) {
        inicio = palabra.inicio - Alrededor;
        while (inicio < palabra.inicio && !texto[inicio - 1].isSpace())
            ++inicio;
    }
    if (fin - palabra.fin() > Alrededor) {
        fin = palabra.fin() + Alrededor;
        while (fin > palabra.fin() && !texto[fin].isSpace())
            --fin;
    }
    while (inicio < palabra.inicio && texto[inicio].isSpace())
        ++inicio;
    while (fin > palabra.fin() && texto[fin - 1].isSpace())
        --fin;
    return {inicio, fin - inicio};
}

RevisionOrtografica::RevisionOrtografica(const QString &texto, DiccionarioOrtografico &diccionario)
    : m_texto(texto)
    , m_diccionario(diccionario)
{
}

bool RevisionOrtografica::avanza()
{
    // Each pass lists the words afresh, since a replacement shifts the offsets of those after it.
    // The loop ends when a pass replaces nothing and finds no unknown word.
    while (!m_terminada) {
        bool cambiado = false;
        for (const Tramo &t : palabrasPorRevisar(m_texto)) {
            if (t.inicio < m_desde)
                continue;
            const QString palabra = m_texto.mid(t.inicio, t.largo);
            const QString clave = palabra.toLower();
            if (m_omitidas.contains(clave))
                continue;
            if (const auto cambio = m_cambios.constFind(clave); cambio != m_cambios.cend()) {
                m_actual = t;
                // The exact spelling answered before gets the exact replacement; other
                // capitalisations are rebuilt from the base.
                reemplazaActual(palabra == cambio->original ? cambio->nueva : conForma(cambio->base, formaDe(palabra)));
                cambiado = true;
                break; // the text changed: find the words again after the replacement
            }
            if (!m_diccionario.conoce(palabra)) {
                m_actual = t;
                return true;
            }
        }
        if (!cambiado) {
            m_terminada = true;
            m_actual = {};
        }
    }
    return false;
}

void RevisionOrtografica::omite()
{
    m_desde = m_actual.fin();
    avanza();
}

// The word is read before omite() moves on, as palabra() depends on the current stretch.
void RevisionOrtografica::omiteTodas()
{
    m_omitidas.insert(palabra().toLower());
    omite();
}

void RevisionOrtografica::cambia(const QString &nueva)
{
    reemplazaActual(nueva);
    avanza();
}

void RevisionOrtografica::cambiaTodas(const QString &nueva)
{
    const QString original = palabra();
    // Keeping the word unchanged everywhere amounts to ignoring it, so no replacement is stored.
    if (nueva == original) {
        omiteTodas();
        return;
    }
    const Forma antes = formaDe(original);
    const Forma despues = formaDe(nueva);
    // "Escuala" -> "Escuela" also turns a later "escuala" into "escuela" and "ESCUALA" into "ESCUELA".
    const bool mismaForma = (antes == Forma::Capital || antes == Forma::Mayusculas) && antes == despues;
    // The base loses its capitals only when both words share the form. From "mexico" to "México"
    // the forms differ, so the capital is kept for later occurrences.
    m_cambios.insert(original.toLower(), Cambio{original, nueva, mismaForma ? nueva.toLower() : nueva});
    cambia(nueva);
}

void RevisionOrtografica::reemplazaActual(const QString &nueva)
{
    m_texto.replace(m_actual.inicio, m_actual.largo, nueva);
    // Resuming after the new text keeps the replacement from being checked itself, and from being
    // replaced again when it contains the old word.
    m_desde = m_actual.inicio + nueva.size();
}
