#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class DiccionarioOrtografico;

// A stretch of a text: where it starts and how many characters it takes.
struct Tramo {
    qsizetype inicio = 0;
    qsizetype largo = 0;
    qsizetype fin() const { return inicio + largo; }
    bool operator==(const Tramo &) const = default;
};

// The words of a text worth asking the dictionary about, in order. A word is a run of letters (accented
// letters, ñ and ü included). Left out: runs that touch a digit ("2do", "A1"), pieces of e-mail and web
// addresses, and all-capital acronyms ("USAER") when the text also has small letters; a text typed all in
// capitals is checked word by word.
std::vector<Tramo> palabrasPorRevisar(const QString &texto);

// The sentence around a stretch of the text: from after the previous full stop, question or exclamation mark
// or line break, to the next one; surrounding blanks left out.
Tramo oracionDe(const QString &texto, const Tramo &palabra);

// One run of the spell-check over a text: walks the unknown words in order and applies the clerk's answers.
// Only the words change; every other character (line breaks included) stays as it was. "Ignore all" and
// "change all" apply to later occurrences of the word in any of its capitalisations.
class RevisionOrtografica {
public:
    RevisionOrtografica(const QString &texto, DiccionarioOrtografico &diccionario);

    // Moves to the next unknown word, applying the "change all" answers on the way; false at the end.
    bool avanza();
    bool terminada() const { return m_terminada; }
    QString texto() const { return m_texto; }
    // The unknown word the revision stands on, and where it is in texto().
    Tramo actual() const { return m_actual; }
    QString palabra() const { return m_texto.mid(m_actual.inicio, m_actual.largo); }

    // Answers for the current word; each moves on to the next unknown word.
    void omite();
    void omiteTodas();
    void cambia(const QString &nueva);
    void cambiaTodas(const QString &nueva);

private:
    void reemplazaActual(const QString &nueva);

    QString m_texto;
    DiccionarioOrtografico &m_diccionario;
    qsizetype m_desde = 0;
    Tramo m_actual;
    bool m_terminada = false;
    QSet<QString> m_omitidas;
    struct Cambio {
        QString original;
        QString nueva;
        QString base; // the replacement in small letters, to take the capitalisation of each occurrence
    };
    QHash<QString, Cambio> m_cambios;
};
