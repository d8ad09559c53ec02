#pragma once

#include "app/ArchivoDeSalida.h"
#include "app/Prompts.h"
#include "db/BusquedasPreparadas.h"
#include "db/Conexion.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class AperturaDePantallas;
class MensajeTemporal;
class QPrinter;
class QStatusBar;
class QUrl;
class QWidget;
namespace Reportes {
class Reporte;
}

// What the agenda of folios to work on holds between one opening and the next. A state not Cargada is a fresh
// agenda: its next opening loads it.
struct EstadoAgenda {
    bool Cargada = false;
    bool TodosLosUsuarios = false; // "De todos los usuarios" rather than the user shown in the combo
    QString TextoUsuario; // the user combo's text
    int Periodo = 0; // 0 the day of Hoy, 1 the range of the pickers, 2 no limit of days
    QDate Hoy; // the day "Del día de hoy" stands for: the workstation's day when loaded or chosen
    QDate FechaIni;
    QDate FechaFin;
    bool CriteriosFijos = false; // a query was made: the criteria wait for "&Limpiar"
    QStringList FoliosASeleccionar; // the pick list
    QString TextoASeleccionar; // the pick list's edit box
    // The picked folios ("folio/year", each one handed over marked " *"), sorted as text.
    QStringList LstFoliosSeleccionados;
    // The agenda was last left with "&Cerrar" holding picked folios: the report screens offer them.
    bool FoliosSeleccionados = false;
};

// The user's context, the database connection, the prompts, the screen-opening interface, the agenda (whose picked
// folios the report screens offer) and the settings of reports and letters. Screens receive it in their
// constructor; nothing in the program is global. What one screen hands another travels as constructor arguments
// or through pantallas(), never through here.
class Sesion {
public:
    Sesion(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts);
    ~Sesion();
    Sesion(const Sesion &) = delete;
    Sesion &operator=(const Sesion &) = delete;

    Conexion &conexion() { return *m_conexion; }
    // The connection the searches run on: the session's own, or on PostgreSQL the one prepared for them at the login
    // once it is ready (see BusquedasPreparadas). On SQLite the session's connection takes over the handle prepared
    // for them as soon as it is ready, between two transactions: a connection keeps its cache of the file only while
    // no other connection writes it, so the searches and what the session stores go through one handle.
    Conexion &conexionDeBusquedas();
    // The login hands over the searches' connection it started preparing.
    void preparaBusquedas(std::unique_ptr<BusquedasPreparadas> preparadas);
    // Whether the searches run on the connection prepared for them: false before it is ready, or when it failed.
    bool busquedasPreparadas();
    Prompts &prompts() { return *m_prompts; }
    // Closes the connection, and the searches' one; every later database call fails.
    void cierraConexion();
    bool conectada() const { return m_conexion != nullptr; }

    // Constants of the start-up.
    const QString TituloSistema = QStringLiteral("VELTA");
    const QString DobleSalto = QStringLiteral("\r\r");
    const QString Salto = QStringLiteral("\r");
    QDate FechaVersion;

    // User context, filled once by the login.
    QString CveUsuario;
    QString NombreUsuario;
    QString Saludo;
    QString CveArea;
    QString CveAreaInt;
    QString ClaveRol;
    qint16 RegsARecuperar = 0;
    QString NombreArea;
    QString FolioInicial;
    QString Iniciales;
    QString NombreAreaInt;
    QString NombreTitularEnt;
    QString NombreSecretarioTit;
    QString NombreEntidad;
    bool AreaHabilitada = false;

    // The agenda of folios to work on as the user left it: the agenda hides instead of closing, so its criteria
    // and lists live as long as the program (the report screens copy its picked folios).
    EstadoAgenda Agenda;
    // The one-shot skip of a list's typing completion after Backspace or Delete, one for every completing list
    // (see InstalaAutoCompletado).
    bool NoAutocompletar = false;
    // What the special area's action on the older follow-up screens puts before its refusals: built by each of its
    // presses, it stays until the program ends, and the area conclusion's refusals of any such screen opened later
    // carry it too (empty before the first press).
    QString PrefijoMensaje;
    // The folder that holds the attached files (<Anio>/<CveAreaEnt>/<Folio>/<name>), from the configuration.
    QString CarpetaAdjuntos;
    // The folder the save dialogs of reports open in, from the configuration; empty: the documents folder. It
    // remembers for the whole run which configured folder it already said it cannot use.
    CarpetaDeReportes CarpetaReportes;

    // The main window and its status bar, once they exist (hints and centring use them).
    QPointer<QWidget> FrmInicial;
    QPointer<QStatusBar> BarraEstado;

    // Where report runs print and preview: the default printer and FrmVerReporte while these are empty;
    // tests put a printer that writes a PDF file and a preview they observe (see ImpresionReporte.h).
    std::function<std::unique_ptr<QPrinter>()> impresoraDeReportes;
    std::function<void(Reportes::Reporte &, QWidget *padre)> vistaPreviaDeReportes;
    // Where letters filled from templates come from and go: the templates built into the program, the user's
    // documents folder and the desktop's default application while these are empty; tests put folders of
    // their own and an opener they observe (see DocumentoWord.h).
    QString carpetaPlantillas;
    QString carpetaDocumentos;
    std::function<bool(const QUrl &)> abreDocumento;

    // How a screen opens the screen it hands a matter over to: the main window's layer installs the program's
    // screens; a test may install one that records the hand-overs instead.
    AperturaDePantallas &pantallas();
    void instalaPantallas(std::unique_ptr<AperturaDePantallas> pantallas);

private:
    // The wait banner while the database keeps a write waiting for another program's lock.
    void muestraEspera(Conexion::Espera espera);
    // Takes the prepared searches' connection once it is ready (see conexionDeBusquedas).
    void tomaLasBusquedasPreparadas();

    std::unique_ptr<Conexion> m_conexion;
    std::unique_ptr<BusquedasPreparadas> m_preparadas;
    std::unique_ptr<Conexion> m_conexionDeBusquedas;
    // SQLite: the session's handle before it took over the searches' one, kept open for the rows still read from it.
    std::unique_ptr<Conexion> m_enlaceAnterior;
    bool m_busquedasPreparadas = false;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<AperturaDePantallas> m_pantallas;
    QPointer<MensajeTemporal> m_esperaBD;
};
