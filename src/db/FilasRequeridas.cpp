#include "db/FilasRequeridas.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/MenuPrincipal.h"

namespace {

QList<QVariantList> opcionesDelMenu()
{
    QList<QVariantList> filas;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos())
        if (e.tipo != MenuPrincipal::Tipo::Separador)
            filas.append({QString::fromLatin1(e.nombre), MenuPrincipal::descripcionDe(e)});
    return filas;
}

// clang-format off
std::vector<FilasDeTabla> lista()
{
    return {
        // The matter-status domain and the genders.
        {QStringLiteral("EstatusAsunto"),
         {QStringLiteral("CveEstatusAsunto"), QStringLiteral("Descripcion")},
         {{EstatusAsunto::Capturado, "CAPTURADO, EN ESPERA DE SER TURNADO"},
          {EstatusAsunto::EnTramite, "TURNADO Y EN TRÁMITE"},
          {EstatusAsunto::TramitArea, "RESPUESTA POR CORREGIR O COMPLETAR POR EL ÁREA"},
          {EstatusAsunto::Concluido, "CONCLUIDO"},
          {EstatusAsunto::Atendido, "ATENDIDO POR EL ÁREA INTERNA"}}},
        {QStringLiteral("Genero"),
         {QStringLiteral("CveGenero"), QStringLiteral("Descripcion")},
         {{Valores::GeneroHombre, "HOMBRE"}, {Valores::GeneroMujer, "MUJER"}}},

        // The placeholders of a reserved empty folio and the defaults of the capture lists.
        {QStringLiteral("CategoriaAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("Descripcion")},
         {{Valores::CatAsuntoVacio, "OTROS"}}},
        {QStringLiteral("TipoAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("CveTipoAsunto"), QStringLiteral("Descripcion")},
         {{Valores::CatAsuntoVacio, Valores::TipoAsuntoVacio, "VARIOS"}}, 2},
        {QStringLiteral("TipoDocto"),
         {QStringLiteral("CveTipoDocto"), QStringLiteral("Descripcion"), QStringLiteral("GeneroDocto")},
         {{Valores::TipoDoctoVacio, "OFICIO", "el"}}},
        {QStringLiteral("OrigenDocto"),
         {QStringLiteral("CveOrigenDocto"), QStringLiteral("Descripcion")},
         {{Valores::OrigenDoctoVacio, "OTROS"}}},
        {QStringLiteral("EstadosRepublica"),
         {QStringLiteral("CveEstadoRepublica"), QStringLiteral("Nombre")},
         {{Valores::EstadoLocal, "NORVALIA"}}},
        // The capital, and "no municipality or locality" for interested parties of other states.
        {QStringLiteral("Municipios"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("Nombre")},
         {{Valores::SinMunicipio, "SIN MUNICIPIO"}, {Valores::MunicipioVacio, "NORVALIA DE LOS ÁLAMOS"}}},
        {QStringLiteral("Localidades"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("CveLocalidad"), QStringLiteral("Nombre")},
         {{Valores::SinMunicipio, Valores::SinLocalidad, "SIN LOCALIDAD"},
          {Valores::MunicipioVacio, Valores::LocalidadVacia, "NORVALIA DE LOS ÁLAMOS"}}, 2},

        // Routing: "D" concludes a matter at once, delegation routes with "C", and "1" is the routing screen's
        // default priority.
        {QStringLiteral("InstruccionAsunto"),
         {QStringLiteral("CveInstruccionAsunto"), QStringLiteral("Descripcion")},
         {{Valores::InstruccionDelegacion, "PARA SU ATENCIÓN"},
          {Valores::InstruccionParaConocimiento, "PARA SU CONOCIMIENTO"}}},
        {QStringLiteral("PrioridadAsunto"),
         {QStringLiteral("CvePrioridadAsunto"), QStringLiteral("Descripcion")},
         {{Valores::PrioridadNormal, "NORMAL"}}},

        // The roles with a fixed meaning; the administrator needs no grant to open every menu. Roles and options are
        // seeded for a new office to grant, and deleted as their screens allow.
        {QStringLiteral("Roles"),
         {QStringLiteral("ClaveRol"), QStringLiteral("Descripcion")},
         {{Roles::Administrador, "ADMINISTRADOR DEL SISTEMA"},
          {Roles::Rol02, "TITULAR DE ÁREA"},
          {QStringLiteral("rol03"), "CAPTURISTA DE CORRESPONDENCIA"},
          {Roles::Rol04, "TURNO Y CONTROL DE GESTIÓN"},
          {QStringLiteral("rol05"), "CONSULTA"},
          {Roles::Rol06, "ENLACE DE SEGUIMIENTO"}}, 1, false},

        // Every menu title and item of the main window, which a role can be granted.
        {QStringLiteral("Opciones"), {QStringLiteral("Menu"), QStringLiteral("Descripcion")}, opcionesDelMenu(), 1,
         false},
    };
}
// clang-format on

} // namespace

QString insercion(const FilasDeTabla &tabla)
{
    QStringList marcas;
    for (qsizetype i = 0; i < tabla.columnas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla.nombre, tabla.columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

namespace FilasRequeridas {

const std::vector<FilasDeTabla> &tablas()
{
    static const std::vector<FilasDeTabla> t = lista();
    return t;
}

QStringList claves(const QString &tabla)
{
    QStringList r;
    for (const FilasDeTabla &t : tablas()) {
        if (!t.protegidas || t.nombre.compare(tabla, Qt::CaseInsensitive) != 0)
            continue;
        for (const QVariantList &fila : t.filas) {
            QStringList partes;
            for (int i = 0; i < t.columnasClave; ++i)
                partes << fila.at(i).toString();
            r << partes.join(QLatin1Char('/'));
        }
    }
    return r;
}

int insertaFaltantes(Conexion &conexion, const FilasDeTabla &tabla, const QString &operacion)
{
    // Both backends skip a row whose key is taken, also one another workstation inserts at the same moment.
    const QString sql = insercion(tabla)
        + QStringLiteral(" ON CONFLICT (%1) DO NOTHING")
              .arg(tabla.columnas.mid(0, tabla.columnasClave).join(QStringLiteral(", ")));
    int insertadas = 0;
    for (const QVariantList &fila : tabla.filas)
        insertadas += conexion.ejecuta(sql, fila, operacion);
    return insertadas;
}

int asegura(Conexion &conexion)
{
    return enTransaccion(conexion, [&] {
        int insertadas = 0;
        for (const FilasDeTabla &t : tablas())
            insertadas += insertaFaltantes(
                conexion, t, QStringLiteral("escribir las filas que el programa requiere en %1").arg(t.nombre));
        return insertadas;
    });
}

} // namespace FilasRequeridas
