/*
 * Composes the descriptions of fields and catalogs that screens start from. The field builders
 * rest on the longest campoDeTexto, and the two catalog builders use them and add the statements
 * as text, for others to run. Table and column names are pasted into that text, so they must be
 * plain identifiers from the code, while values are left to '?'.
 */
#include "catalogs/DescripcionCatalogo.h"

#include "db/FilasRequeridas.h"

CampoCatalogo campoDeTexto(
    const QString &columna, const QString &control, const QString &etiqueta, int largo, const QString &encabezado)
{
    CampoCatalogo c;
    c.columna = columna;
    c.control = control;
    c.etiqueta = etiqueta;
    c.largo = largo;
    c.encabezado = encabezado;
    return c;
}

CampoCatalogo campoDeTexto(const QString &columna, const QString &etiqueta, int largo)
{
    return campoDeTexto(columna, QStringLiteral("txtFields1"), etiqueta, largo, QStringLiteral("Descripción"));
}

CampoCatalogo campoDeLista(const QString &columna, const QString &control, const QString &etiqueta, int largo,
    const QString &sqlLista, const QString &encabezado)
{
    // Starts as a text field and then changes kind, so largo ends up as the width of the key.
    CampoCatalogo c = campoDeTexto(columna, control, etiqueta, largo, encabezado);
    c.tipo = TipoCampo::Lista;
    c.sqlLista = sqlLista;
    c.obligatorio = true;
    return c;
}

DescripcionCatalogo catalogoPlano(const QString &tabla, const QString &columnaClave, const QString &columnaTexto,
    const QString &etiquetaTexto, int largoTexto)
{
    DescripcionCatalogo d;
    d.tabla = tabla;
    d.columnasClave = {columnaClave};
    d.protegidas = FilasRequeridas::claves(tabla);
    d.campos = {campoDeTexto(columnaTexto, etiquetaTexto, largoTexto)};
    // Ordered by key, so that every workstation and both backends show the same first row.
    d.sqlLectura = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(columnaClave, columnaTexto, tabla);
    // One arg call puts in all four texts at once, so a percent sign inside the key condition is
    // not taken for a marker.
    d.sqlBusqueda = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                        .arg(columnaClave, columnaTexto, tabla, ClaveSinBlancosFinales(columnaClave));
    // Quoted aliases keep their capitals on PostgreSQL: they are the grid's headings.
    d.sqlRejilla = QStringLiteral("SELECT %1 AS \"Clave\", %2 AS \"Descripción\" FROM %3 ORDER BY %1")
                       .arg(columnaClave, columnaTexto, tabla);
    return d;
}

DescripcionCatalogo catalogoHijo(const QString &tabla, const QString &tablaPadre, const QString &columnaPadre,
    const QString &etiquetaPadre, int largoPadre, const QString &columnaClave, const QString &columnaTexto,
    const QString &etiquetaTexto, int largoTexto)
{
    DescripcionCatalogo d;
    d.tabla = tabla;
    d.tablaPadre = tablaPadre;
    // Parent first, the same order in which sqlBusqueda takes its values.
    d.columnasClave = {columnaPadre, columnaClave};
    d.protegidas = FilasRequeridas::claves(tabla);
    // Without a heading, so closing the grid copies nothing into the parent's field.
    CampoCatalogo padre;
    padre.columna = columnaPadre;
    padre.control = QStringLiteral("txtFields2");
    padre.etiqueta = etiquetaPadre;
    padre.largo = largoPadre;
    CampoCatalogo texto = campoDeTexto(columnaTexto, etiquetaTexto, largoTexto);
    // Replaces the "Descripción" set by campoDeTexto: it must equal the alias given to this column
    // in sqlRejilla.
    texto.encabezado = etiquetaTexto;
    d.campos = {padre, texto};
    const QString columnas = QStringLiteral("%1, %2, %3").arg(columnaClave, columnaPadre, columnaTexto);
    // For table T, parent P, key K and text N: "SELECT K, P, N FROM T WHERE P = ? ORDER BY K". The
    // key alone orders the rows because they share one parent.
    d.sqlLectura
        = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4").arg(columnas, tabla, columnaPadre, columnaClave);
    d.sqlBusqueda = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
                        .arg(columnas, tabla, columnaPadre, ClaveSinBlancosFinales(columnaClave));
    d.sqlRejilla = QStringLiteral("SELECT %1 AS \"%2\", %3 AS \"Clave\", %4 AS \"%5\" FROM %6 WHERE %1 = ? ORDER BY %3")
                       .arg(columnaPadre, etiquetaPadre, columnaClave, columnaTexto, etiquetaTexto, tabla);
    return d;
}
