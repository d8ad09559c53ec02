/*
 * Copies the records of a query into memory and serves them to a view as text. Loading and
 * emptying happen inside a model reset, so that attached views discard their old indexes. The
 * cells are produced by texto, so a caller that asks for a field reads what the grid shows.
 */
#include "app/ModeloDeRegistros.h"

#include "db/Fechas.h"

#include <QSqlQuery>

ModeloDeRegistros::ModeloDeRegistros(QList<Columna> columnas, QObject *padre)
    : QAbstractTableModel(padre)
    , m_columnas(std::move(columnas))
{
}

void ModeloDeRegistros::carga(QSqlQuery &consulta)
{
    beginResetModel();
    m_filas.clear();
    // next() advances before the first copy, so a query already standing on a row leaves that row
    // out.
    while (consulta.next())
        m_filas.push_back(consulta.record());
    endResetModel();
}

void ModeloDeRegistros::vacia()
{
    beginResetModel();
    m_filas.clear();
    endResetModel();
}

QString ModeloDeRegistros::texto(int fila, const QString &campo) const
{
    if (fila < 0 || fila >= int(m_filas.size()))
        return {};
    const QVariant valor = m_filas[size_t(fila)].value(campo);
    // A field the record lacks gives an invalid value, which is also null: empty text, as for
    // NULL.
    if (valor.isNull())
        return {};
    const int c = columna(campo);
    // A field outside the grid has column -1 and is returned unformatted, as is a date that cannot
    // be converted.
    if (c >= 0 && m_columnas[c].esFecha) {
        const QDateTime f = Fechas::desdeBD(valor);
        if (f.isValid())
            return f.date().toString(QStringLiteral("dd/MM/yyyy"));
    }
    return valor.toString();
}

int ModeloDeRegistros::columna(const QString &campo) const
{
    for (int i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloDeRegistros::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_filas.size());
}

int ModeloDeRegistros::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_columnas.size());
}

QVariant ModeloDeRegistros::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || (rol != Qt::DisplayRole && rol != Qt::ToolTipRole))
        return {};
    return texto(indice.row(), m_columnas[indice.column()].campo);
}

QVariant ModeloDeRegistros::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Horizontal)
        return seccion >= 0 && seccion < m_columnas.size() ? QVariant(m_columnas[seccion].titulo) : QVariant();
    // Row numbers start at 1: section 0 reads 1.
    return seccion + 1;
}
