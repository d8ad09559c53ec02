#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ClaveAsunto.h"
#include "db/ModoSeguimiento.h"

class DatosCapturaInicial;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class Sesion;
struct TextosSeguimiento;
namespace Botones {
class CmdCambiaRegistro;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// Corrects the follow-up texts of a matter routed to the user's area after they were recorded: the comment
// before the response, the reference of the outgoing documents, the response, its type and the conclusion
// comment. Statuses are never changed. Areas that follow their matters up through internal areas see the
// internal area's texts (tab 2), the others the area's own (tab 1, its parts shown by the follow-up status).
class FrmCambiarSeguimiento : public DialogoSinCierre {
    Q_OBJECT
public:
    // With a folio and year (the correction screen's hand-over) the panel holds them, not looked up yet.
    // `modo`: the mode the main window last opened a routing or follow-up screen in, which the header panel
    // follows.
    explicit FrmCambiarSeguimiento(Sesion &sesion, QWidget *padre = nullptr,
        ModoSeguimiento modo = ModoSeguimiento::Ninguno, const QString &folio = {}, const QString &anio = {});

private:
    void creaControles();
    QWidget *creaSeguimientoDelArea();
    QWidget *creaSeguimientoAreasInt();
    void carga();
    void DatosCapturaInicial_ExisteFolio();
    void muestraSeguimientoAreasInt(const TextosSeguimiento &t);
    void muestraSeguimientoDelArea(const TextosSeguimiento &t);
    void ocultaSeguimiento();
    void vaciaSeguimiento();
    void CmdGuardar_Click();
    void CmdCambiarRegistro_Click();

    Sesion &m_sesion;
    bool m_delegadoAJefatura = false;

    QTabWidget *SSTSeguimiento = nullptr;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    // Tab 1: the area's own follow-up.
    QGroupBox *FraDatosSeguimiento = nullptr;
    QGroupBox *FraAceptaRechaza = nullptr;
    QPlainTextEdit *TxtComenAceptaRechazaTurno = nullptr;
    QGroupBox *FraRespuesta = nullptr;
    QLineEdit *TxtReferenciaDoctoRespuesta = nullptr;
    QPlainTextEdit *TxtResumenRespuesta = nullptr;
    QLabel *lblTipoRespuesta = nullptr;
    QComboBox *CmbTipoRespuesta = nullptr;
    QGroupBox *FraEstadoAsunto = nullptr;
    QPlainTextEdit *TxtComenActEdoAsunto = nullptr;
    // Tab 2: an internal area's follow-up.
    QGroupBox *FraSeguiAreasInt = nullptr;
    QPlainTextEdit *TxtComentPrevioARespuesta = nullptr;
    QLineEdit *TxtReferDoctoRespuestaAreasInt = nullptr;
    QPlainTextEdit *TxtRespuestaAreasInt = nullptr;
    QComboBox *CmbTipoRespuestaAreasInt = nullptr;
    QPlainTextEdit *TxtComentPostARespuesta = nullptr;

    QLabel *LblMensajeAUsuario = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCambiaRegistro *CmdCambiarRegistro = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
