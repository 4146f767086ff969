#pragma once

struct Core;

void Vergroessern(Core& c);
void Verkleinern(Core& c);
void VergroessernMoeglich(Core& c);
