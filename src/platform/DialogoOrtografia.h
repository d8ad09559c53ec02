#pragma once

#include "platform/RevisionOrtografica.h"

#include <QDialog>

class DiccionarioOrtografico;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The spell-check dialog: shows each unknown word highlighted in its sentence with the dictionary's
// suggestions and an editable replacement, and takes the clerk's answer. It accepts itself when the last
// unknown word has been dealt with; Cancel, Esc or the close box reject it and the corrections are dropped.
class DialogoOrtografia : public QDialog {
    Q_OBJECT
public:
    // Finds the first unknown word at once: terminada() tells whether there is anything to ask.
    DialogoOrtografia(const QString &texto, DiccionarioOrtografico &diccionario, QWidget *padre = nullptr);

    bool terminada() const { return m_revision.terminada(); }
    // The text with the answers given so far.
    QString texto() const { return m_revision.texto(); }
    QString palabraActual() const { return m_revision.palabra(); }

private:
    void creaControles();
    void muestraPalabra();
    void cambia(bool todas);
    void omite(bool todas);

    DiccionarioOrtografico &m_diccionario;
    RevisionOrtografica m_revision;

    QLabel *LblNoEsta = nullptr;
    QTextEdit *TxtOracion = nullptr;
    QLabel *LblCambiarA = nullptr;
    QLineEdit *TxtCambiarA = nullptr;
    QLabel *LblSugerencias = nullptr;
    QListWidget *LstSugerencias = nullptr;
    QPushButton *CmdOmitir = nullptr;
    QPushButton *CmdOmitirTodas = nullptr;
    QPushButton *CmdCambiar = nullptr;
    QPushButton *CmdCambiarTodas = nullptr;
    QPushButton *CmdCancelar = nullptr;
};
