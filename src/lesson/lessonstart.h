#pragma once

struct Core;

void ButStart1Click(Core& c);
void ButStart2Click(Core& c);
