#pragma once

#include "app/MensajeTemporal.h"
#include "app/Prompts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DialogoOrtografia;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace Ortografia {
inline const QString LeyendaCarga = QStringLiteral("Cargando y ejecutando el corrector ortográfico.");
// The failure text of the capture screen, and the one of every other screen.
inline const QString FallaFrmRegistro
    = QStringLiteral("Se sucitó un error o se cerró el corrector sin terminar la revisión, vuelva a intentar. ;)");
inline const QString Falla
    = QStringLiteral("Se suscitó un error o se cerró el corrector sin terminar la revisión, vuelva a intentar. ;)");
// Shown when the text has no unknown word, so that the clerk knows the check ran.
inline const QString SinErrores = QStringLiteral("No se encontraron errores de ortografía.");
} // namespace Ortografia

// Where a run finds its dictionary and how it runs its dialog; tests replace both.
struct OpcionesCorrector {
    // Folder of the Hunspell dictionaries; the Spanish one is taken from it.
    QString carpetaDiccionarios;
    // Runs the dialog and returns its result; empty runs it modally with exec().
    std::function<int(DialogoOrtografia &)> ejecutaDialogo;
    // Title of the failure box.
    QString titulo = Mensajes::TituloSistema;
    OpcionesCorrector();
};

// The spell-check that the screens run on F7 over a text box: shows the wait banner while the dictionary loads
// and the dialog runs, and puts the corrected text back only when the check ran to its end. On Cancel, a
// missing dictionary or any error it shows the screen's failure text (critical icon, OK and Cancel) and leaves
// the text as it was. Only the corrected words change; the line breaks stay as they were.
class CorrectorOrtografico : public QObject {
    Q_OBJECT
public:
    // banner may be null for a screen without one.
    CorrectorOrtografico(
        Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla, QObject *padre = nullptr);

    // Installs F7 (with any shift keys) on a text box: the returned corrector belongs to the box. Every other
    // key pressed in the box hides the banner, as F7 does when it ends.
    static CorrectorOrtografico *instala(
        QTextEdit *caja, Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla);
    static CorrectorOrtografico *instala(
        QPlainTextEdit *caja, Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla);

    OpcionesCorrector &opciones() { return m_opciones; }

    // True when the check ran to its end; texto then holds the corrected text, else it is untouched.
    bool revisa(QString &texto, QWidget *ventana);
    // The same over a box's document, replacing only what changed (one undo step).
    bool revisa(QTextDocument *documento, QWidget *ventana);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void ocultaBanner();

    Prompts &m_prompts;
    QPointer<MensajeTemporal> m_banner;
    QString m_mensajeFalla;
    OpcionesCorrector m_opciones;
};
