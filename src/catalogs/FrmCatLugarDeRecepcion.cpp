/*
 * Runs the catalog of reception places through stored-procedure wrappers instead of the SQL that
 * PantallaCatalogo builds from a description. The base keeps the flow of the screen, and its
 * virtual reads and writes are overridden here one by one, so the description gives no SQL for
 * reading. Errors of type ErrorBD raised by the wrappers pass through these overrides to the base,
 * which calls fallaLectura or fallaEscritura.
 */
#include "catalogs/FrmCatLugarDeRecepcion.h"

#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "db/procedures/LugaresRecepcion.h"

FrmCatLugarDeRecepcion::FrmCatLugarDeRecepcion(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
    // A fixed single border: the window keeps the size it opens with, also while the key is hidden.
    setFixedSize(size());
}

DescripcionCatalogo FrmCatLugarDeRecepcion::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatLugarDeRecepcion");
    d.caption = QStringLiteral("Actualización al catálogo de lugar de recepción");
    d.marco = QStringLiteral("Lugar de Recepción");
    d.controlMarco = QStringLiteral("FraLugarDeRecepcion");
    d.captionGuardar = QStringLiteral("&Guardar");
    d.tabla = QStringLiteral("LugaresRecepcion");
    // The procedures' rows name the key Id.
    d.columnasClave = {QStringLiteral("Id")};
    d.etiquetaClave = QStringLiteral("Clave:");
    d.clave.controlEtiqueta = QStringLiteral("LblClave0");
    d.clave.largo = 3;
    // Makes aplicaEstado hide the key and its label while adding, and makes Guardar skip the check
    // for an empty key.
    d.clave.origen = OrigenClave::Generada;
    d.clave.encabezado = QStringLiteral("Id");
    CampoCatalogo descripcion;
    descripcion.columna = QStringLiteral("Descripcion");
    descripcion.control = QStringLiteral("TxtDescripcion1");
    descripcion.etiqueta = QStringLiteral("Descripción:");
    descripcion.largo = 50;
    // CierraGrid finds a field's cell by this heading, so it must equal the column name that the
    // listing returns, without an accent.
    descripcion.encabezado = QStringLiteral("Descripcion");
    d.campos = {descripcion};
    d.promptBusqueda = QStringLiteral("Introduzca la clave del lugar de recepción:");
    d.tituloRejilla = QStringLiteral("Catálogo de Lugar de Recepción");
    d.anchosTwips = {{QStringLiteral("Id"), 500}, {QStringLiteral("Descripcion"), 6000}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE IdLugarDeRecepcion = ?"),
        QStringLiteral("Imposible eliminar Lugar de Recepción por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatLugarDeRecepcion");
    return d;
}

// An empty text is how a notice is dropped: informa returns at once when it gets one.
QString FrmCatLugarDeRecepcion::textoDeAviso(Aviso aviso) const
{
    // A save ends showing the new key, without a notice.
    if (aviso == Aviso::RegistroAnadido || aviso == Aviso::RegistroActualizado)
        return {};
    return PantallaCatalogo::textoDeAviso(aviso);
}

// Asks for the whole listing and takes its first row, so the record shown first is also the first
// of the grid.
std::optional<QSqlRecord> FrmCatLugarDeRecepcion::leePrimero()
{
    QSqlQuery q = TKMSObtenerTodoDeLugarDeRecepcion(sesion().conexion());
    if (!q.next())
        return std::nullopt;
    return q.record();
}

std::optional<QSqlRecord> FrmCatLugarDeRecepcion::leeClave(const QString &clave)
{
    // One to three digits name a place ("1" and "001" alike); any other answer names none.
    const std::optional<QString> id = ClaveDeLugarDeRecepcion(clave);
    if (!id)
        return std::nullopt;
    return TKMSObtenerUnRegDeLugarDeRecepcion(sesion().conexion(), *id);
}

QSqlQuery FrmCatLugarDeRecepcion::leeRejilla()
{
    return TKMSObtenerTodoDeLugarDeRecepcion(sesion().conexion());
}

// The key passed in comes from the hidden box and is replaced whole by the number the insert
// returns, which Guardar then shows and keeps. Failures arrive as exceptions, so Insertado is the
// one result returned.
ResultadoAlta FrmCatLugarDeRecepcion::inserta(QVariantList &clave, const QVariantList &valores)
{
    clave = {TKMIInsertarUnRegEnLugarDeRecepcion(sesion().conexion(), valores.value(0).toString())};
    return ResultadoAlta::Insertado;
}

// The values shown go along with the new text, so that a row changed meanwhile can be told from
// the one the user saw.
ResultadoCambio FrmCatLugarDeRecepcion::cambia(const QVariantList &clave, const QVariantList &valores)
{
    return TKMUActualizarUnRegEnLugarDeRecepcion(
        sesion().conexion(), clave.last().toString(), valores.value(0).toString(), mostrados());
}

Baja FrmCatLugarDeRecepcion::elimina(const QVariantList &clave)
{
    // The qualified name reaches the description held by the base; the static method of this class
    // hides it.
    return TKMDEliminarUnRegDeLugarDeRecepcion(
        sesion().conexion(), clave.last().toString(), PantallaCatalogo::descripcion().guardias, mostrados());
}

// The key has a single part, so the lookup used by a search also serves to read the row again.
std::optional<QSqlRecord> FrmCatLugarDeRecepcion::leeGuardada(const QVariantList &clave)
{
    return leeClave(clave.last().toString());
}

// Reading and writing share one box here, whichever step failed.
void FrmCatLugarDeRecepcion::fallaLectura(const ErrorBD &e)
{
    fallaEscritura(e);
}

void FrmCatLugarDeRecepcion::fallaEscritura(const ErrorBD &e)
{
    sesion().prompts().mensaje(QStringLiteral("Un Error ha ocurrido. Notifique a Informática.\r\n") + e.codigo()
            + QLatin1Char(' ') + e.texto(),
        sesion().TituloSistema, Prompts::Icono::Ninguno);
}
