#pragma once

#include "app/DialogoSinCierre.h"
#include "controls/TextoLimitado.h"
#include "db/ClaveAsunto.h"

#include <QString>

class MensajeTemporal;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Sesion;
struct CorreccionDeSegui;
struct DatosDeSegui;
namespace Botones {
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// The body the corrections of a matter's response and conclusion share: the warning, the response and the
// reference of the outgoing document, optionally the conclusion's summary, the type of response (a list or the
// favourable/unfavourable options), F7 on each summary, "&Guardar" and "&Cerrar". Only "&Cerrar" closes it.
class DialogoCorreccionDeSegui : public DialogoSinCierre {
    Q_OBJECT
public:
    // The four types of response, in list order.
    static const QStringList TiposDeRespuesta;

protected:
    struct Forma {
        const char *nombre;
        QString caption;
        QString advertencia;
        QString etiquetaRespuesta;
        int largoReferencia;
        bool conConclusion; // the conclusion's box and label
        bool tipoConOpciones; // "Favorable"/"No Favorable" options instead of the list
        QString fallaOrtografia; // the failure text of F7; the box is titled "Tekamo"
    };
    DialogoCorreccionDeSegui(Sesion &sesion, const Forma &forma, QWidget *padre);

    // Shows the stored texts; a type that is no list item leaves the list without a choice.
    void muestra(const DatosDeSegui &datos);
    // The reduced form of an answered matter: the conclusion and the type hidden.
    void soloRespuesta();
    // The texts as they stand, for the matter of the key.
    CorreccionDeSegui correccion(const ClaveAsunto &clave) const;
    QString tipoDeRespuesta() const;
    // "Falta capturar el resumen..." when the response is empty (true: refused).
    bool faltaRespuesta();
    virtual void guarda() = 0;

    Sesion &m_sesion;
    TextoRicoLimitado *RtbResumenRespuesta = nullptr;
    QLineEdit *TxtReferDoctoRespuesta = nullptr;
    QLabel *LblComenActEdoAsunto = nullptr;
    TextoRicoLimitado *RtbComenActEdoAsunto = nullptr;
    QGroupBox *FraTipoRespuesta = nullptr;
    QComboBox *CmbTipoRespuesta = nullptr;
    QRadioButton *OptFavorable = nullptr;
    QRadioButton *OptNoFavorable = nullptr;
    QLabel *LblOrtografia1 = nullptr;
    QLabel *LblOrtografia2 = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};

// The correction of the response and conclusion of the matter loaded on a correction screen, recorded as "CC".
// It shows the stored texts of that matter; an answered matter ("CONRESPUESTA") shows only its response, and
// the hidden fields keep their stored values. The conclusion is sent only for a concluded matter.
class FrmModificarDatosSegui : public DialogoCorreccionDeSegui {
    Q_OBJECT
public:
    // clave: the matter loaded; estadoActual: its matter status as loaded. Throws ErrorBD when the matter cannot
    // be read; an empty form when no matter has the key.
    FrmModificarDatosSegui(
        Sesion &sesion, const ClaveAsunto &clave, const QString &estadoActual, QWidget *padre = nullptr);

signals:
    // The correction was stored: the opener disables its button.
    void DatosAlmacenados();

private:
    void guarda() override;

    ClaveAsunto m_clave;
    QString m_estadoActual;
    bool m_soloRespuesta = false;
    QString m_conclusionGuardada;
    QString m_tipoGuardado;
};

// The correction of the conclusion with a favourable or unfavourable verdict, recorded as "CC".
class FrmModificarDatosSeguiSP : public DialogoCorreccionDeSegui {
    Q_OBJECT
public:
    FrmModificarDatosSeguiSP(Sesion &sesion, const ClaveAsunto &clave, QWidget *padre = nullptr);

signals:
    void DatosAlmacenados();

private:
    void guarda() override;

    ClaveAsunto m_clave;
};

// The follow-up data of a matter of the user's area given by folio and year: response, reference, conclusion
// and type, read and written back as they stand, recorded as "CC" by the user.
class FrmCambiarDatosSegui : public DialogoCorreccionDeSegui {
    Q_OBJECT
public:
    // Reads the matter of CveFolio and CveAnio of the user's area. Throws ErrorBD when it cannot be read.
    FrmCambiarDatosSegui(Sesion &sesion, const QString &CveFolio, const QString &CveAnio, QWidget *padre = nullptr);

private:
    void guarda() override;

    ClaveAsunto m_clave;
};
