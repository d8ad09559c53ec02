/*
 * Maintains the organisation's data: it adds areas with their internal area 000, names an area's
 * head, switches its internal-areas option and records the entity's names. Typed texts are trimmed
 * and checked before the transaction opens, and what does not pass is thrown as DatoInvalido.
 * Adding an area and naming a head both go through CreaAreaInterna000, because the head's name is
 * kept in an internal area's row that must exist first. Locks on the area's row or on a table, and
 * the unique keys behind them, settle the order when two workstations write at once.
 */
#include "db/procedures/Organizacion.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/Textos.h"
#include "db/procedures/Turnos.h"

#include <algorithm>

namespace {

// An official's name is at most this long: a longer head's name could never be found among them.
constexpr int LargoNombreFuncionario = 60;
// The entity's names, as long as their boxes on the entity screen and their columns.
constexpr int LargoNombreEntidad = 60;
constexpr int LargoNombreTitularEnt = 50;
constexpr int LargoNombreSecretarioTit = 50;
constexpr int IdEntidad = 1; // the key of the entity's one row

// Returns the error instead of throwing it, so the throw stays visible at each call and AgregaArea
// can prepare one error ahead for two places.
ErrorBD rechazo(const QString &texto, const QString &operacion)
{
    return ErrorBD(NumeroError::DatoInvalido, texto, operacion);
}

// An empty name passes: AsignaTitular refuses it before calling, while AgregaArea lets an area be
// added without a head. Both callers trim first, so blanks or line breaks at the ends are already
// gone and do not count towards the 60.
void revisaNombreTitular(const QString &nombre, const QString &operacion)
{
    if (tieneCaracteresDeControl(nombre))
        throw rechazo(QStringLiteral("El nombre del titular lleva caracteres de control (un salto de línea, un"
                                     " tabulador); escríbalo en una sola línea."),
            operacion);
    if (nombre.size() > LargoNombreFuncionario)
        throw rechazo(QStringLiteral("El nombre del titular debe tener a lo más %1 caracteres, como el de un"
                                     " funcionario.")
                          .arg(LargoNombreFuncionario),
            operacion);
}

// The number of rows changed is not looked at, so a missing row would lose the name silently. Both
// callers run CreaAreaInterna000 first, in the same transaction.
void escribeTitular(Conexion &conexion, const QString &cveArea, const QString &nombre, const QString &operacion)
{
    conexion.ejecuta(QStringLiteral("UPDATE AreasInternas SET NomResponsable = ? WHERE CveArea = ? AND CveAreaInt = ?"),
        {nombre, cveArea, Valores::AreaIntJefatura}, operacion);
}

} // namespace

// Calling it again changes nothing: the second call finds the row, answers YaCreada and leaves the
// head's name in it alone. AsignaTitular and AgregaArea call it with their own transaction open,
// so it relies on enTransaccion accepting a nested call.
ResultadoArea000 CreaAreaInterna000(Conexion &conexion, const QString &cveArea)
{
    const QString operacion = QStringLiteral("crear el área 000");
    // The try encloses the whole transaction, so enTransaccion has already dealt with the failed
    // insert when the duplicate key is turned into YaCreada.
    try {
        return enTransaccion(conexion, [&] {
            // Locked first, so that two workstations asking at once take their turn and a delete of the area
            // waits for this write (or this one finds the area gone).
            if (!conexion.existe(
                    QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?") + conexion.dialecto().paraActualizar(),
                    {cveArea}, operacion))
                return ResultadoArea000::AreaInexistente;
            if (conexion.existe(QStringLiteral("SELECT 1 FROM AreasInternas WHERE CveArea = ? AND CveAreaInt = '000'"),
                    {cveArea}, operacion))
                return ResultadoArea000::YaCreada;
            // The head's name starts as an empty text; escribeTitular fills it in afterwards.
            conexion.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable)"
                                            " VALUES (?, '000', 'Jefatura', '')"),
                {cveArea}, operacion);
            return ResultadoArea000::Creada;
        });
    } catch (const ErrorBD &e) {
        // The unique key answers for a workstation that wrote it meanwhile.
        if (conexion.dialecto().violacion(e) == Violacion::ClaveDuplicada)
            return ResultadoArea000::YaCreada;
        throw;
    }
}

ResultadoTitular AsignaTitular(Conexion &conexion, const QString &cveArea, const QString &nombre)
{
    const QString operacion = QStringLiteral("asignar el titular del área");
    const QString titular = nombre.trimmed();
    if (titular.isEmpty())
        throw rechazo(QStringLiteral("Falta el nombre del titular del área %1.").arg(cveArea), operacion);
    revisaNombreTitular(titular, operacion);
    // Creating the internal area, writing the name and looking the head up form one unit: an error
    // in any of them leaves the area as it was.
    return enTransaccion(conexion, [&] {
        ResultadoTitular r;
        // A missing area is an ordinary answer for CreaAreaInterna000 but an error here, since
        // there would be no row to hold the name. jefaturaCreada is set only when this very call
        // made the row.
        switch (CreaAreaInterna000(conexion, cveArea)) {
        case ResultadoArea000::AreaInexistente:
            throw rechazo(QStringLiteral("El área %1 no existe.").arg(cveArea), operacion);
        case ResultadoArea000::Creada:
            r.jefaturaCreada = true;
            break;
        case ResultadoArea000::YaCreada:
            break;
        }
        escribeTitular(conexion, cveArea, titular, operacion);
        // Found as routing by area will look for it, in the same transaction.
        r.conFuncionario = TKMSObtenerDatosDeTurnoXCveDeArea(conexion, cveArea).has_value();
        return r;
    });
}

// Takes the first character of each word of four or more that begins with a letter or digit, which
// skips words such as "de" and "la": "Dirección de Educación Básica" gives "DEB". When no word
// qualifies, the first three characters serve instead, so "Sol y Mar" gives "SOL". An empty name
// gives an empty text.
QString InicialesDe(const QString &nombre)
{
    QString r;
    const QStringList palabras = nombre.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // decomposition() is empty for a plain letter; for an accented one it begins with the base
    // letter, so "Última" adds U and "Ñandú" adds N.
    for (const QString &p : palabras)
        if (p.size() >= 4 && p.front().isLetterOrNumber())
            r += p.front().decomposition().isEmpty() ? p.front() : p.front().decomposition().front();
    if (r.isEmpty())
        r = nombre.simplified().toUpper().left(3);
    // Twenty is also the limit AgregaArea sets, so derived initials always pass its check.
    return r.left(20);
}

QString AgregaArea(Conexion &conexion, const AreaNueva &area)
{
    const QString operacion = QStringLiteral("agregar el área");
    auto rechaza = [&](const QString &texto) { return rechazo(texto, operacion); };
    const QString clave = area.CveArea.trimmed();
    // Emptiness is tested on its own because all_of is true for an empty range.
    if (clave.isEmpty() || clave.size() > 3 || !std::all_of(clave.begin(), clave.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        throw rechaza(QStringLiteral("La clave del área \"%1\" debe tener de uno a tres dígitos.").arg(area.CveArea));
    // This padded form is the one stored and returned, so "7" and "007" name the same area "007".
    const QString cve = clave.rightJustified(3, QLatin1Char('0'));
    const QString nombre = area.Nombre.trimmed();
    if (nombre.isEmpty() || nombre.size() > 100)
        throw rechaza(QStringLiteral("El nombre del área debe tener de 1 a 100 caracteres."));
    if (tieneCaracteresDeControl(nombre) || tieneCaracteresDeControl(area.Iniciales))
        throw rechaza(QStringLiteral("El nombre y las iniciales del área no pueden llevar caracteres de control (un"
                                     " salto de línea, un tabulador); escríbalos en una sola línea."));
    // Padding comes before the check: "12" becomes "00012" and passes, "123456" keeps its six
    // characters and fails on length, and "1a" becomes "0001a" and fails on the letter.
    const QString folio = area.FolioInicial.trimmed().rightJustified(5, QLatin1Char('0'));
    if (folio.size() != 5 || !std::all_of(folio.begin(), folio.end(), [](QChar c) { return c.isDigit(); }))
        throw rechaza(
            QStringLiteral("El folio inicial \"%1\" debe tener de uno a cinco dígitos.").arg(area.FolioInicial));
    if (area.RegsARecuperar < 1 || area.RegsARecuperar > 999)
        throw rechaza(QStringLiteral("Los registros a recuperar deben ser de 1 a 999."));
    // Typed initials win, and blank ones are derived from the trimmed name. The length check that
    // follows can therefore refuse only typed ones.
    const QString iniciales = area.Iniciales.trimmed().isEmpty() ? InicialesDe(nombre) : area.Iniciales.trimmed();
    if (iniciales.size() > 20)
        throw rechaza(QStringLiteral("Las iniciales del área deben tener a lo más 20 caracteres."));
    const QString titular = area.Titular.trimmed();
    revisaNombreTitular(titular, operacion);
    // Prepared once, because the check and the duplicate key caught further down must answer with
    // the same message.
    const ErrorBD yaExiste = rechaza(QStringLiteral("El área %1 ya existe.").arg(cve));
    enTransaccion(conexion, [&] {
        if (conexion.existe(QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?"), {cve}, operacion))
            throw yaExiste;
        // Another workstation may add the same area between the check and the insert: its key refuses this one.
        try {
            conexion.ejecuta(
                QStringLiteral("INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea,"
                               " Iniciales, RegsARecuperar, FolioInicial) VALUES (?, ?, '', '', ?, ?, ?, ?)"),
                {cve, nombre, area.TipoArea, iniciales, area.RegsARecuperar, folio}, operacion);
        } catch (const ErrorBD &e) {
            // Only a duplicate key means that the area exists. Any other failure goes on as it is
            // and ends the transaction.
            if (conexion.dialecto().violacion(e) == Violacion::ClaveDuplicada)
                throw yaExiste;
            throw;
        }
        // The answer is not needed: the area was inserted just above in this transaction, so it
        // cannot be reported as missing, and a row that is already there serves as well.
        CreaAreaInterna000(conexion, cve);
        escribeTitular(conexion, cve, titular, operacion);
        // The option starts switched off; HabilitaAreasInternas changes it later.
        conexion.ejecuta(
            QStringLiteral("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES (?, 0)"), {cve}, operacion);
    });
    return cve;
}

bool HabilitaAreasInternas(Conexion &conexion, const QString &cveArea, bool habilitado)
{
    const QString operacion = QStringLiteral("cambiar la opción de áreas internas");
    return enTransaccion(conexion, [&] {
        // Locked first: a delete of the area (which takes its option row with it) waits for this write, or this
        // one finds the area gone; two administrators at once take their turn.
        if (!conexion.existe(
                QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?") + conexion.dialecto().paraActualizar(),
                {cveArea}, operacion))
            throw rechazo(QStringLiteral("El área %1 no existe.").arg(cveArea), operacion);
        // Read under the lock and before the write, so the value returned is the one this call
        // replaced and not one another administrator set in between.
        const bool antes = TKMSOpcionesGralesPorArea(conexion, {cveArea}).Habilitado;
        // No row updated means that the area has no option row yet, so one is inserted. The lock
        // on the area keeps two callers from both reaching the insert.
        if (conexion.ejecuta(QStringLiteral("UPDATE OpcionesArea SET Habilitado = ? WHERE CveArea = ?"),
                {habilitado ? 1 : 0, cveArea}, operacion)
            == 0)
            conexion.ejecuta(QStringLiteral("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES (?, ?)"),
                {cveArea, habilitado ? 1 : 0}, operacion);
        return antes;
    });
}

DatosEntidadAnotados AnotaDatosEntidad(Conexion &conexion, const QRVSDatosEntidadResultado &nombres)
{
    const QString operacion = QStringLiteral("anotar los datos de la entidad");
    DatosEntidadAnotados r;
    // The normalised texts are the ones checked, stored and returned. Capitals come before the
    // length check because toUpper() can lengthen a text: "ß" becomes "SS".
    r.Guardados.NombreEntidad = nombres.NombreEntidad.trimmed().toUpper();
    r.Guardados.NombreTitularEnt = nombres.NombreTitularEnt.trimmed();
    r.Guardados.NombreSecretarioTit = nombres.NombreSecretarioTit.trimmed();
    // Pairs each name with its wording in the messages and its limit. nombre is a reference into
    // r.Guardados, so no text is copied. One name's three checks finish before the next name's
    // begin, which fixes the refusal shown first.
    const struct {
        const QString &nombre;
        const char *de;
        int largo;
    } revisados[] = {{r.Guardados.NombreEntidad, "de la entidad", LargoNombreEntidad},
        {r.Guardados.NombreTitularEnt, "del titular de la entidad", LargoNombreTitularEnt},
        {r.Guardados.NombreSecretarioTit, "del secretario del titular", LargoNombreSecretarioTit}};
    for (const auto &n : revisados) {
        const QString de = QString::fromUtf8(n.de);
        if (n.nombre.isEmpty())
            throw rechazo(QStringLiteral("Falta el nombre %1.").arg(de), operacion);
        if (tieneCaracteresDeControl(n.nombre))
            throw rechazo(QStringLiteral("El nombre %1 lleva caracteres de control (un salto de línea, un tabulador);"
                                         " escríbalo en una sola línea.")
                              .arg(de),
                operacion);
        if (n.nombre.size() > n.largo)
            throw rechazo(QStringLiteral("El nombre %1 debe tener a lo más %2 caracteres, como en la pantalla de"
                                         " preferencias; tiene %3.")
                              .arg(de)
                              .arg(n.largo)
                              .arg(n.nombre.size()),
                operacion);
    }
    // One list serves both statements: the UPDATE ends with its WHERE on Id and the INSERT names
    // Id last, so the key is the fourth value in each. Reordering the columns of one breaks the
    // other.
    const QVariantList valores{
        r.Guardados.NombreEntidad, r.Guardados.NombreTitularEnt, r.Guardados.NombreSecretarioTit, IdEntidad};
    enTransaccion(conexion, [&] {
        // A missing row cannot be locked: two administrators at once take their turn, and the second corrects the
        // row the first wrote.
        if (const QString bloqueo = conexion.dialecto().bloqueoDeTabla(QStringLiteral("DatosEntidad"));
            !bloqueo.isEmpty())
            conexion.ejecuta(bloqueo, {}, operacion);
        // Read under the lock and before the write, so Anteriores holds the names that this call
        // replaces.
        r.Anteriores = QRVSDatosEntidad(conexion);
        // No row updated means that the entity has not been recorded yet; the same values then
        // create its row under key 1.
        if (conexion.ejecuta(QStringLiteral("UPDATE DatosEntidad SET NombreEntidad = ?, NombreTitularEnt = ?,"
                                            " NombreSecretarioTit = ? WHERE Id = ?"),
                valores, operacion)
            == 0)
            conexion.ejecuta(QStringLiteral("INSERT INTO DatosEntidad (NombreEntidad, NombreTitularEnt,"
                                            " NombreSecretarioTit, Id) VALUES (?, ?, ?, ?)"),
                valores, operacion);
    });
    return r;
}
