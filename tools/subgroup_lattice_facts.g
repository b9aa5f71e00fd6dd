# The subgroup lattices of I (A5) and Ih (A5 x C2) as GAP computes them, for the lattice tests:
# the number of subgroups, of covering inclusions (maximal subgroups of every subgroup), of
# classes of conjugate subgroups, of class-level edges, and each class's order and size.
#   gap -q tools/subgroup_lattice_facts.g
PrintLatticeFacts := function(G)
  local L, classes, subgroups, maximal, class_edges;
  L := LatticeSubgroups(G);
  classes := ConjugacyClassesSubgroups(L);
  subgroups := Concatenation(List(classes, AsList));
  maximal := MaximalSubgroupsLattice(L);
  class_edges := Set(Concatenation(List([1 .. Length(maximal)],
                                         i -> List(maximal[i], p -> [p[1], i]))));
  Print(Size(G), ": subgroups ", Length(subgroups),
        ", edges ", Sum(subgroups, K -> Length(MaximalSubgroups(K))),
        ", classes ", Length(classes), ", class edges ", Length(class_edges), "\n");
  Print("  order x size: ", List(classes, c -> [Size(Representative(c)), Size(c)]), "\n");
end;
PrintLatticeFacts(AlternatingGroup(5));
PrintLatticeFacts(DirectProduct(AlternatingGroup(5), CyclicGroup(IsPermGroup, 2)));
QUIT;
