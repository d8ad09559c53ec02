#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

// The part of `texto` that fits when `libres` characters are left: cut at a character, never inside a
// surrogate pair. Empty when nothing fits.
QString LoQueCabe(const QString &texto, qsizetype libres);

// A multi-line box into which the user can type or paste no more than `limite` characters in all: a key that
// would go past it is refused, and a paste or drop is cut to what still fits. Text written by code (setText,
// a cursor's insertText, the spell-check) is not limited, as a form's maximum length limits only the user.
template <typename Caja> class CajaLimitada : public Caja {
public:
    CajaLimitada(int limite, QWidget *padre = nullptr)
        : Caja(padre)
        , m_limite(limite)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const QString texto = e->text();
        if (!texto.isEmpty() && texto.at(0).isPrint() && libres() < texto.size()) {
            e->accept(); // refused: the box is full
            return;
        }
        Caja::keyPressEvent(e);
    }

    void insertFromMimeData(const QMimeData *origen) override
    {
        if (!origen || !origen->hasText())
            return;
        const QString cabe = LoQueCabe(origen->text(), libres());
        if (!cabe.isEmpty())
            this->textCursor().insertText(cabe);
    }

    void inputMethodEvent(QInputMethodEvent *e) override
    {
        if (e->commitString().isEmpty()) {
            Caja::inputMethodEvent(e);
            return;
        }
        QInputMethodEvent recortado(e->preeditString(), e->attributes());
        recortado.setCommitString(
            LoQueCabe(e->commitString(), libres()), e->replacementStart(), e->replacementLength());
        Caja::inputMethodEvent(&recortado);
    }

private:
    // Characters that may still be typed, counting the selection as replaced.
    qsizetype libres() const
    {
        const QTextCursor cursor = this->textCursor();
        const qsizetype seleccion = cursor.selectionEnd() - cursor.selectionStart();
        return m_limite - (this->toPlainText().size() - seleccion);
    }

    int m_limite;
};

using TextoRicoLimitado = CajaLimitada<QTextEdit>;
using TextoPlanoLimitado = CajaLimitada<QPlainTextEdit>;
