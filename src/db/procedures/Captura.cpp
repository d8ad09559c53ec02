#include "db/procedures/Captura.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "db/FilasIniciales.h"
#include "db/IndiceDeTexto.h"

#include <QSqlRecord>
#include <algorithm>

namespace {

constexpr int FolioMaximo = 99999;

QVariant textoONulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

int numeroDeFolio(const QString &folio)
{
    bool ok = false;
    const int n = folio.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The one text of a statement for each backend, made the first time it is needed. Each statement passes a lambda
// of its own, which gives it texts of its own.
template <typename Hace> const QString &porMotor(const Dialecto &dialecto, Hace hace)
{
    static const QString sqlite = hace(Dialecto(Motor::Sqlite));
    static const QString postgres = hace(Dialecto(Motor::Postgres));
    return dialecto.esPostgres() ? postgres : sqlite;
}

// The folio of a matter, five digits, from its number.
QString textoFolio(int numero)
{
    return QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
}

// The first folio the screen gives, as a number (0: the area's own).
int inicialDado(const DetalleDelAsuntoNuevo &d)
{
    return d.FolioInicial.trimmed().isEmpty() ? 0 : qMax(1, numeroDeFolio(d.FolioInicial));
}

// The next folio of the area and year, before the counter counts: the stored matters' highest plus one (matters
// loaded without the counter), at least the first folio (the screen's when given, else the area's). One row when
// the area exists. Its values: the matter's area and year, the first folio given twice.
QString expresionSiguiente(const Dialecto &dialecto)
{
    return dialecto.mayor({QStringLiteral("(SELECT %1 FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND Anio = ?) + 1")
                               .arg(Dialecto::entero(QStringLiteral("max(Folio)"))),
        QStringLiteral("CASE WHEN ? > 0 THEN ? ELSE %1 END").arg(Dialecto::entero(QStringLiteral("A.FolioInicial"))),
        QStringLiteral("1")});
}

// The new row's columns, and their values after the folio: bound ('?', see valoresTrasElFolio), the server's
// clock (%1) and the constants of a captured matter.
const QString ColumnasDelAsunto
    = QStringLiteral("Folio, Anio, CveAreaEnt, CveCatAsunto, CveTipoDocto, CveTipoAsunto,"
                     " ReferenciaAsunto, CveOrigenDocto, FechaEmision, FechaRecepcion, NombreSuscriptor,"
                     " CargoSuscriptor, DependenciaSuscriptor, GeneroSuscriptor, CveMuniSuscriptor, CveLocaSuscriptor,"
                     " NombreInteresado, CalleYNumInteresado, ColoniaInteresado, CveEstadoRepublica, CPInteresado,"
                     " CveMuniInteresado, CveLocaInteresado, OtraLocalidad, TelInteresado, ResumenAsunto,"
                     " FechaEnvioALaUAS, FechaVencimiento, CveFuncionario, CveCargo, CveArea, CveDependencia,"
                     " CveInstruccionAsunto, CvePrioridadAsunto, Indicacion, FechaEntregaFisica, FechaDeAcuerdo,"
                     " FechaAceptaRechazaTurno, ComenAceptaRechazaTurno, FechaActEdoAsunto, ComenActEdoAsunto,"
                     " ReferDoctoSecretaria, FechaRespuesta, ReferDoctoRespuesta, ResumenRespuesta, TurnadoAlSec,"
                     " FechaReturno, ObsAdicionalDelAsunto, CveEstatusSegui, CveEstatusAsunto, TipoDeRespuesta,"
                     " MensajeSegui, TieneArchivoAdjunto, CveUsuario, TipoOperacion, FechaOperacion, AsuntoAceptado,"
                     " UsuarioCaptura, CveAreaInt, CT, Antecedentes, FechaRecordatorio, InstrucComenSec,"
                     " FechaActEdoAsuntoSec, IntentoCaptura");
const QString ValoresTrasElFolio
    = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, ?,"
                     " NULL, NULL, NULL, NULL, NULL, NULL, '', ?, ?, ?, '', ?, '', '', ?, '', '', '', ?, ?, ?, ?, '',"
                     " ?, 'NO', ?, ?, %1, ?, ?, '000', ?, '', ?, '', ?, ?");

QVariantList valoresTrasElFolio(const DetalleDelAsuntoNuevo &d)
{
    const QDateTime nula = Fechas::FechaNula();
    // Outside the home state the interested party has no municipality and locality: the catalog's
    // "000"/"0000" rows stand for that.
    // A municipality without its locality (or the reverse) names no place either.
    const bool sinLugar = d.CveMuniInteresado.isEmpty() || d.CveLocaInteresado.isEmpty();
    const QString muniInteresado = sinLugar ? Valores::SinMunicipio : d.CveMuniInteresado;
    const QString locaInteresado = sinLugar ? Valores::SinLocalidad : d.CveLocaInteresado;
    const TransicionEstatus &t = Transiciones::Captura;
    return {d.Anio, d.CveAreaEnt, d.CveCatAsunto, d.CveTipoDocto, d.CveTipoAsunto, d.ReferenciaAsunto, d.CveOrigenDocto,
        Fechas::inicioDelDia(d.FechaEmision), Fechas::inicioDelDia(d.FechaRecepcion), d.NombreSuscriptor,
        d.CargoSuscriptor, d.DependenciaSuscriptor, d.GeneroSuscriptor, d.CveMuniSuscriptor, d.CveLocaSuscriptor,
        d.NombreInteresado, d.CalleYNumInteresado, d.ColoniaInteresado, d.CveEstadoRepublica, d.CPInteresado,
        muniInteresado, locaInteresado, d.OtraLocalidad, d.TelInteresado, d.ResumenAsunto,
        nula, // FechaVencimiento
        nula, // FechaEntregaFisica
        nula, // FechaDeAcuerdo
        nula, // FechaAceptaRechazaTurno
        nula, // FechaActEdoAsunto
        nula, // FechaRespuesta
        nula, // FechaReturno
        d.ObsAdicionalDelAsunto, t.estatusSegui, t.estatusAsunto, t.mensajeSegui, d.CveUsuario, t.tipoOperacion,
        t.asuntoAceptado, d.CveUsuario, textoONulo(d.CT),
        nula, // FechaRecordatorio
        nula, // FechaActEdoAsuntoSec
        textoONulo(d.IntentoCaptura)};
}

// The counter's statement of sentenciaTomaFolio without what it returns.
QString textoContador(const Dialecto &dialecto)
{
    return QStringLiteral("INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio)"
                          " SELECT A.CveArea, ?, %1 FROM Areas A WHERE A.CveArea = ?"
                          " ON CONFLICT (CveArea, Anio) DO UPDATE SET UltimoFolio = %2")
        .arg(expresionSiguiente(dialecto),
            dialecto.mayor({QStringLiteral("FoliosArea.UltimoFolio + 1"), QStringLiteral("excluded.UltimoFolio")}));
}

// Takes the next folio of the area and year and locks their counter until the store ends (see
// sentenciaTomaFolio). A store that fails gives its folio back with its rollback; a new year's first store adds
// the year to its catalog.
QString tomaFolio(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    const QString operacion = QStringLiteral("asignar el folio");
    const SentenciaDeFolio sentencia = sentenciaTomaFolio(c.dialecto(), d);
    std::optional<QSqlRecord> fila;
    if (c.dialecto().esPostgres()) {
        fila = c.primerRegistro(sentencia.sql, sentencia.valores, operacion);
    } else {
        // SQLite gathers a RETURNING's rows in a table that it makes and drops on every run, which costs more than
        // the rest of the statement: the counter is written, then read back, its transaction keeping every other
        // writer out meanwhile.
        const QString &contador = porMotor(c.dialecto(), [](const Dialecto &m) { return textoContador(m); });
        c.ejecuta(contador, sentencia.valores.first(sentencia.valores.size() - 1), operacion);
        fila = c.primerRegistro(QStringLiteral("SELECT UltimoFolio, (SELECT count(*) FROM Anio WHERE Anio = ?)"
                                               " FROM FoliosArea WHERE CveArea = ? AND Anio = ?"),
            {d.Anio, d.CveAreaEnt, d.Anio}, operacion);
    }
    if (!fila)
        throw ErrorBD(NumeroError::DatoInvalido,
            QStringLiteral("El área %1 no existe en el catálogo.").arg(d.CveAreaEnt),
            QStringLiteral("TKMIDetalleDelAsunto"));
    const int siguiente = fila->value(0).toInt();
    const bool anioRegistrado = fila->value(1).toInt() > 0;
    if (siguiente > FolioMaximo)
        throw ErrorBD(NumeroError::DatoInvalido,
            QStringLiteral("El área %1 agotó sus folios del año %2.").arg(d.CveAreaEnt, d.Anio), operacion);
    if (!anioRegistrado)
        agregaAnio(c, d.Anio);
    return textoFolio(siguiente);
}

} // namespace

SentenciaDeFolio sentenciaTomaFolio(const Dialecto &dialecto, const DetalleDelAsuntoNuevo &d)
{
    // The last folio given plus one, at least the next one before the counter counts. Stores of the same area
    // and year wait here for each other. The same statement tells whether the year catalog holds the year.
    const QString &sql = porMotor(dialecto, [](const Dialecto &m) {
        return textoContador(m) + QStringLiteral(" RETURNING UltimoFolio, (SELECT count(*) FROM Anio WHERE Anio = ?)");
    });
    const int inicial = inicialDado(d);
    return {sql, {d.Anio, d.CveAreaEnt, d.Anio, inicial, inicial, d.CveAreaEnt, d.Anio}};
}

namespace {

QString insertaDetalleUnaVez(
    Conexion &c, const DetalleDelAsuntoNuevo &d, bool buscaElIntento, const QString &operacion);
std::optional<QString> insertaEnUnaSentencia(Conexion &c, const DetalleDelAsuntoNuevo &d, const QString &operacion);

// The one body of both stores: the folio under the area's lock and the new row, in one transaction. An attempt
// already stored returns its folio; one that a first send of the same attempt stored meanwhile (its commit
// landed late) meets it at the key's unique index and returns its folio too. A store in a transaction of its own
// leaves the attempt to that index alone, a statement less for every new matter: the failure rolls the folio back
// before the attempt's folio is read. Within a caller's transaction, which such a failure would end on
// PostgreSQL, the attempt is looked for first.
QString insertaDetalle(Conexion &c, const DetalleDelAsuntoNuevo &d, const QString &operacion)
{
    const bool exterior = !c.enTransaccion();
    try {
        return insertaDetalleUnaVez(c, d, !exterior, operacion);
    } catch (const ErrorBD &e) {
        if (!exterior || d.IntentoCaptura.isEmpty() || c.dialecto().violacion(e) != Violacion::ClaveDuplicada)
            throw;
        if (const auto folio = FolioDelIntento(c, d.IntentoCaptura))
            return *folio;
        throw;
    }
}

QString insertaDetalleUnaVez(Conexion &c, const DetalleDelAsuntoNuevo &d, bool buscaElIntento, const QString &operacion)
{
    // On SQLite the row takes its number in the searches' copy of the texts as it is written (see below).
    const QString &sql = porMotor(c.dialecto(), [](const Dialecto &m) {
        const QString valores = ValoresTrasElFolio.arg(m.ahoraEnSentencia());
        return m.esPostgres()
            ? QStringLiteral("INSERT INTO DetalleDelAsunto (%1) VALUES (?, %2)").arg(ColumnasDelAsunto, valores)
            : QStringLiteral("INSERT INTO DetalleDelAsunto (%1, NumeroTexto) VALUES (?, %2, %3)")
                  .arg(ColumnasDelAsunto, valores, IndiceDeTexto::numeroDelAsuntoNuevo());
    });
    return enTransaccion(c, [&] {
        if (buscaElIntento && !d.IntentoCaptura.isEmpty()) {
            if (const auto folio = FolioDelIntento(c, d.IntentoCaptura))
                return *folio;
        }
        // On PostgreSQL the folio and the row are one statement, a round trip to the server less. The area
        // missing or out of folios, or a year to check first, take the two statements, which tell why.
        if (c.dialecto().esPostgres() && esAnioValido(d.Anio)) {
            if (const auto folio = insertaEnUnaSentencia(c, d, operacion))
                return *folio;
        }
        const QString folio = tomaFolio(c, d);
        c.ejecuta(sql, QVariantList{folio} + valoresTrasElFolio(d), operacion);
        // SQLite's copy of the searched texts takes the matter now, so that no later search pays for it.
        IndiceDeTexto::copiaElAsuntoNuevo(c, ClaveAsunto{folio, d.Anio, d.CveAreaEnt});
        return folio;
    });
}

// The store as one PostgreSQL statement (see sentenciaAltaPostgres). Nothing when it wrote nothing because the
// area is missing or has no folio left.
std::optional<QString> insertaEnUnaSentencia(Conexion &c, const DetalleDelAsuntoNuevo &d, const QString &operacion)
{
    const SentenciaDeFolio sentencia = sentenciaAltaPostgres(d);
    const QVariant folio = c.valor(sentencia.sql, sentencia.valores, operacion);
    if (folio.isNull())
        return std::nullopt;
    return folio.toString();
}

} // namespace

SentenciaDeFolio sentenciaAltaPostgres(const DetalleDelAsuntoNuevo &d)
{
    // The counter taken (and locked until the transaction ends) as tomaFolio takes it.
    const QString &sql = porMotor(Dialecto(Motor::Postgres), [](const Dialecto &m) {
        return QStringLiteral(
            "WITH Siguiente AS (SELECT A.CveArea, %1 AS Folio FROM Areas A WHERE A.CveArea = ?),"
            " Contador AS (INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio)"
            " SELECT CveArea, ?, Folio FROM Siguiente WHERE Folio <= %2"
            " ON CONFLICT (CveArea, Anio) DO UPDATE SET UltimoFolio = %3 WHERE FoliosArea.UltimoFolio < %2"
            " RETURNING UltimoFolio),"
            " AnioNuevo AS (INSERT INTO Anio (Anio, Descripcion) SELECT ?, ? FROM Contador"
            " ON CONFLICT (Anio) DO NOTHING)"
            " INSERT INTO DetalleDelAsunto (%4) SELECT lpad(CAST(UltimoFolio AS text), 5, '0'), %5 FROM Contador"
            " RETURNING Folio")
            .arg(expresionSiguiente(m), QString::number(FolioMaximo),
                m.mayor({QStringLiteral("FoliosArea.UltimoFolio + 1"), QStringLiteral("excluded.UltimoFolio")}),
                ColumnasDelAsunto, ValoresTrasElFolio.arg(m.ahoraEnSentencia()));
    });
    const int inicial = inicialDado(d);
    return {sql,
        QVariantList{
            d.CveAreaEnt, d.Anio, inicial, inicial, d.CveAreaEnt, d.Anio, d.Anio, QStringLiteral("AÑO %1").arg(d.Anio)}
            + valoresTrasElFolio(d)};
}

std::optional<QString> FolioDelIntento(Conexion &c, const QString &intento)
{
    const QVariant folio = c.valor(QStringLiteral("SELECT Folio FROM DetalleDelAsunto WHERE IntentoCaptura = ?"),
        {intento}, QStringLiteral("buscar el asunto del intento de captura"));
    if (folio.isNull())
        return std::nullopt;
    return folio.toString();
}

std::optional<QString> FolioDelIntentoTerminado(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    const QString operacion = QStringLiteral("buscar el asunto del intento de captura");
    // Rolled back: the counter is only waited for, never changed.
    Transaccion t(c);
    // The attempt's transaction held its area's counter until it ended: taking it (the row, or its first
    // insertion still in flight) waits for that end, the commit that lands late included.
    c.ejecuta(QStringLiteral("INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio) VALUES (?, ?, 0)"
                             " ON CONFLICT (CveArea, Anio) DO UPDATE SET UltimoFolio = FoliosArea.UltimoFolio"),
        {d.CveAreaEnt, d.Anio}, operacion);
    return FolioDelIntento(c, d.IntentoCaptura);
}

QString TKMIDetalleDelAsunto(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    return insertaDetalle(c, d, QStringLiteral("TKMIDetalleDelAsunto"));
}

QString TKMIDetalleDelAsuntoNvaVer(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    DetalleDelAsuntoNuevo n = d;
    if (n.CveEstadoRepublica == Valores::EstadoLocal) {
        n.OtraLocalidad.clear();
    } else {
        n.CveMuniInteresado = Valores::SinMunicipio;
        n.CveLocaInteresado = Valores::SinLocalidad;
    }
    return insertaDetalle(c, n, QStringLiteral("TKMIDetalleDelAsuntoNvaVer"));
}

DetalleDelAsuntoNuevo asuntoVacio(const DetalleDelAsuntoNuevo &p)
{
    DetalleDelAsuntoNuevo v;
    v.Anio = p.Anio;
    v.CveAreaEnt = p.CveAreaEnt;
    v.CveCatAsunto = Valores::CatAsuntoVacio;
    v.CveTipoDocto = Valores::TipoDoctoVacio;
    v.CveTipoAsunto = Valores::TipoAsuntoVacio;
    v.ReferenciaAsunto = Valores::SinReferencia;
    v.CveOrigenDocto = Valores::OrigenDoctoVacio;
    v.FechaEmision = p.FechaEmision;
    v.FechaRecepcion = p.FechaRecepcion;
    v.NombreSuscriptor = QStringLiteral("Pendiente por capturar");
    v.CargoSuscriptor = p.CargoSuscriptor;
    v.DependenciaSuscriptor = p.DependenciaSuscriptor;
    v.GeneroSuscriptor = Valores::GeneroHombre;
    v.CveMuniSuscriptor = Valores::MunicipioVacio;
    v.CveLocaSuscriptor = Valores::LocalidadVacia;
    v.NombreInteresado = QStringLiteral("Pendiente por capturar");
    v.CalleYNumInteresado = p.CalleYNumInteresado;
    v.ColoniaInteresado = p.ColoniaInteresado;
    v.CveEstadoRepublica = Valores::EstadoLocal;
    v.CPInteresado = p.CPInteresado;
    v.CveMuniInteresado = Valores::MunicipioVacio;
    v.CveLocaInteresado = Valores::LocalidadVacia;
    v.ResumenAsunto = QStringLiteral("Asunto pendiente por capturar.");
    v.CveUsuario = p.CveUsuario;
    v.CT = p.CT;
    v.FolioInicial = p.FolioInicial;
    return v;
}

int actualizaFechaEntregaFisica(
    Conexion &c, const QString &folio, const QString &anio, const QString &cveArea, const QDate &fecha)
{
    return enTransaccion(c, [&] {
        return c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET FechaEntregaFisica = ?"
                                        " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            {Fechas::inicioDelDia(fecha), folio, anio, cveArea},
            QStringLiteral("actualizar la fecha de entrega física"));
    });
}

namespace {

const QString NoEsPosible = QStringLiteral("No es posible guardar el registro.\r\r");

QString tresPuntos(const QString &apertura, const QString &otraVez = QStringLiteral("otra ves"))
{
    return NoEsPosible + apertura
        + QStringLiteral("\r\r1. Es posible que no haya seleccionado un elemento de la lista que se presenta en"
                         " municipio y/o localidad. \r2. Posiblemente borró el codigo que se presenta a la derecha"
                         " del municipio o de localidad.\r\r3. Antes de intentar grabar ")
        + otraVez
        + QStringLiteral(", seleccione nuevamente un municipio y una localidad de la lista, y por favor, no elimine ni"
                         " altere el código del municipio y localidad.");
}

bool existeMunicipio(Conexion &c, const QString &municipio)
{
    return c.existe(QStringLiteral("SELECT CveMunicipio FROM Municipios WHERE CveMunicipio = ?"), {municipio});
}

// The locality is looked up under its own municipality, so that a key of another municipality does not pass.
bool existeLocalidad(Conexion &c, const QString &municipio, const QString &localidad)
{
    return c.existe(QStringLiteral("SELECT CveLocalidad FROM Localidades WHERE CveMunicipio = ? AND CveLocalidad = ?"),
        {municipio, localidad});
}

} // namespace

std::optional<QString> revisaLargos(const DetalleDelAsuntoNuevo &d)
{
    struct Campo {
        const QString &texto;
        int columna;
        const char *etiqueta;
    };
    // The widths of the matter table's columns.
    const Campo campos[] = {
        {d.ReferenciaAsunto, 50, "Referencia:"},
        {d.NombreSuscriptor, 60, "Suscriptor:"},
        {d.CargoSuscriptor, 100, "Cargo:"},
        {d.DependenciaSuscriptor, 80, "Dependencia:"},
        {d.NombreInteresado, 60, "Nombre:"},
        {d.CalleYNumInteresado, 80, "Cargo o Domicilio:"},
        {d.ColoniaInteresado, 30, "Depend. o Colonia:"},
        {d.CPInteresado, 5, "CP.:"},
        {d.OtraLocalidad, 30, "Origen:"},
        {d.TelInteresado, 50, "Teléfonos:"},
        {d.ResumenAsunto, 1500, "Resumen del Asunto:"},
        {d.ObsAdicionalDelAsunto, 500, "Observación o comentario adicional"},
        {d.CT, 10, "CCT:"},
    };
    for (const Campo &campo : campos) {
        if (campo.texto.size() > campo.columna)
            return NoEsPosible
                + QStringLiteral("El texto de \"%1\" tiene %2 caracteres y solo caben %3; acórtelo, por favor. :(")
                      .arg(QString::fromUtf8(campo.etiqueta))
                      .arg(campo.texto.size())
                      .arg(campo.columna);
    }
    return std::nullopt;
}

namespace {

// The first key of the matter its catalog lacks, told as "La clave ... no existe en el catálogo; ...".
std::optional<QString> claveFueraDelCatalogo(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    struct Clave {
        const char *etiqueta;
        QString valor;
        const char *sql;
        QVariantList valores;
        bool opcional = false; // empty means none
    };
    const Clave claves[] = {
        {"Tipo de Asunto:", d.CveCatAsunto, "SELECT 1 FROM CategoriaAsuntos WHERE CveCatAsunto = ?", {d.CveCatAsunto}},
        {"Contexto Asunto:", d.CveTipoAsunto, "SELECT 1 FROM TipoAsuntos WHERE CveCatAsunto = ? AND CveTipoAsunto = ?",
            {d.CveCatAsunto, d.CveTipoAsunto}},
        {"Tipo Docto:", d.CveTipoDocto, "SELECT 1 FROM TipoDocto WHERE CveTipoDocto = ?", {d.CveTipoDocto}},
        {"Peticionario:", d.CveOrigenDocto, "SELECT 1 FROM OrigenDocto WHERE CveOrigenDocto = ?", {d.CveOrigenDocto}},
        {"Estado:", d.CveEstadoRepublica, "SELECT 1 FROM EstadosRepublica WHERE CveEstadoRepublica = ?",
            {d.CveEstadoRepublica}},
        {"CCT:", d.CT, "SELECT 1 FROM Ctba WHERE CT = ?", {d.CT}, true},
    };
    for (const Clave &clave : claves) {
        if (clave.valor.isEmpty() && clave.opcional)
            continue;
        if (!c.existe(QString::fromLatin1(clave.sql), clave.valores, QStringLiteral("revisar las claves del asunto")))
            return QStringLiteral("La clave \"%1\" de \"%2\" no existe en el catálogo; seleccione un elemento de la"
                                  " lista, por favor.")
                .arg(clave.valor, QString::fromUtf8(clave.etiqueta));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> revisaClaves(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    if (const std::optional<QString> fuera = claveFueraDelCatalogo(c, d))
        return NoEsPosible + *fuera + QStringLiteral(" :(");
    return std::nullopt;
}

void exigeClavesDelCatalogo(Conexion &c, const DetalleDelAsuntoNuevo &d)
{
    if (const std::optional<QString> fuera = claveFueraDelCatalogo(c, d))
        throw ErrorBD(NumeroError::DatoInvalido, *fuera, QStringLiteral("revisar las claves del asunto"));
}

std::optional<QString> revisaCaptura(Conexion &c, const RevisionCaptura &d,
    const std::function<void()> &alPasarTipoYOrigen, const TextosDeRevision &textos)
{
    if (d.ClaveCatAsunto.isEmpty() || d.ClaveTipoAsunto.isEmpty())
        return NoEsPosible + QStringLiteral(" Es necesario seleccionar el tipo y el contexto del asunto :(");
    if (d.TextoTipoDocto.isEmpty())
        return NoEsPosible + QStringLiteral("Falta seleccionar el tipo de documento. :(");
    if (d.TextoOrigenDocto.isEmpty())
        return NoEsPosible + QStringLiteral("Falta seleccionar el origen del documento. :(");
    if (alPasarTipoYOrigen)
        alPasarTipoYOrigen();
    if (d.FechaEmision > d.FechaRecepcion)
        return NoEsPosible + QStringLiteral("La fecha de emisión no puede ser mayor a la fecha de recepcion. :(");
    if (d.NombreSuscriptor.isEmpty())
        return NoEsPosible + QStringLiteral("Falta el nombre del suscriptor. :(");
    if (d.PideGenero && !d.GeneroElegido)
        return NoEsPosible + QStringLiteral("Falta seleccionar el género del suscriptor. :(");
    if (d.CveLocaSuscriptor.isEmpty() || d.CveMuniSuscriptor.isEmpty())
        return NoEsPosible + QStringLiteral("Es necesario seleccionar el municipio y localidad del suscriptor. :(");
    if (!existeMunicipio(c, d.CveMuniSuscriptor))
        return QStringLiteral("La calve del municipio no existe en el catálogo, por favor seleccione un municipio"
                              " existente en la lista y no elimine ni altere el código del municipio.");
    if (!existeLocalidad(c, d.CveMuniSuscriptor, d.CveLocaSuscriptor))
        return tresPuntos(textos.AperturaLocalidadSuscriptor, textos.OtraVezSuscriptor);
    if (d.NombreInteresado.isEmpty())
        return NoEsPosible + QStringLiteral("Falta el nombre del interesado. :(");
    if (d.CveEstadoRep.isEmpty())
        return NoEsPosible + textos.FaltaEstado;
    if (d.CveEstadoRep == Valores::EstadoLocal || !d.LugarDelInteresadoSoloEnEstadoLocal) {
        if (d.CveMuniInteresado.isEmpty() || d.CveLocaInteresado.isEmpty())
            return NoEsPosible + QStringLiteral("Es necesario seleccionar el municipio y localidad del interesado. :(");
        if (!existeMunicipio(c, d.CveMuniInteresado))
            return QStringLiteral("La clave del municipio no existe en el catálogo, por favor seleccione un"
                                  " municipio existente en la lista y no elimine ni altere el código del municipio.");
        if (!existeLocalidad(c, d.CveMuniInteresado, d.CveLocaInteresado))
            return tresPuntos(QStringLiteral("En el apartado de municipio y localidad del interesado: "));
    }
    if (d.PideResumen && d.Resumen.isEmpty())
        return NoEsPosible + QStringLiteral("Falta capturar el resumen del asunto. :(");
    return std::nullopt;
}
