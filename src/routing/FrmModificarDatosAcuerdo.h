#pragma once

#include "db/ClaveAsunto.h"

#include <QDialog>

class CmbClaveDescrip;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// "Modificación a datos del acuerdo": changes the instruction, priority, indication and responsible internal
// areas of a matter routed and not yet accepted; an instruction "D" (for information only) concludes it in the
// same save. The correction screens open it with the matter's key and its stored agreement, and read
// DatosAlmacenadosOk afterwards.
class FrmModificarDatosAcuerdo : public QDialog {
    Q_OBJECT
public:
    // The agreement as stored, preselected when the dialog opens.
    struct Acuerdo {
        QString CveInstruccionAsunto;
        QString CvePrioridadAsunto;
        QString Indicacion;
    };
    FrmModificarDatosAcuerdo(
        Sesion &sesion, const ClaveAsunto &clave, const Acuerdo &acuerdo, QWidget *padre = nullptr);

    // True once a save was stored, also after the dialog closed.
    bool DatosAlmacenadosOk() const { return m_datosAlmacenadosOk; }
    // True once a save was refused because another workstation changed the matter meanwhile: the dialog then
    // offers nothing more to save, and the screen that opened it looks the matter up again.
    bool AsuntoModificado() const { return m_asuntoModificado; }

private:
    void creaControles();
    void carga();
    void CmdGuardar_Click();
    bool revisa();

    Sesion &m_sesion;
    ClaveAsunto m_clave;
    Acuerdo m_acuerdo;
    bool m_datosAlmacenadosOk = false;
    bool m_asuntoModificado = false;

    QGroupBox *FraInstruccion = nullptr;
    QLabel *LblInstruccion = nullptr;
    CmbClaveDescrip *CmbInstruccionAsunto = nullptr;
    QLabel *LblPrioridad = nullptr;
    CmbClaveDescrip *CmbPrioridadAsunto = nullptr;
    QLabel *LblIndicacion = nullptr;
    QPlainTextEdit *TxtIndicacion = nullptr;
    QLabel *LblAreasInternas = nullptr;
    QListWidget *LstAreasInternas = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
