#pragma once

class Model;
class Row;

/// Adds the part that a line of data/art/ships.txt describes; that file explains the kinds.
void addPart(Model& model, Row& row);
